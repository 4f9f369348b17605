// IslandProps.h: the static decorations that show the village's progress on the island
// (huts, food piles, berry bushes, the idol, the temple ...). The list holds nothing of its
// own: it is thrown away and rebuilt from the game state whenever that may have changed.
#pragma once

class IslandProps {
public:
    static IslandProps* Instance();
    static void DestroyInstance();
    static bool Exists();

    // Clears the list and adds every prop the game state calls for.
    void Rebuild();
    // Draws the props over the island background, less the camera.
    void Draw();

private:
    IslandProps() = default;
    ~IslandProps() = default;
    IslandProps(const IslandProps&) = delete;
    IslandProps& operator=(const IslandProps&) = delete;
};
