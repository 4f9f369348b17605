// InputDispatcher.h: offers every mouse event, key event and message to the registered
// listeners, newest first, until one takes it or a barrier is reached.
#pragma once
#include <cstdint>

class EventListener;

struct ListenerNode {
    EventListener* listener = nullptr;  // not owned
    int32_t channels = 0;               // a ListenerChannel mask
    bool barrier = false;
    ListenerNode* next = nullptr;
    // A listener may unregister itself (or any other) while a walk stands on its node.
    // Such a node is only marked removed; it is freed once no walk stands on it.
    bool removed = false;
    int32_t walkers = 0;  // walks currently offering this node's event
};

class InputDispatcherImpl {
public:
    ~InputDispatcherImpl();

    ListenerNode* head = nullptr;
    EventListener* capture = nullptr;
    bool buttonHeld = false;

    ListenerNode* Find(EventListener* listener) const;
    void Remove(EventListener* listener);
    void Add(EventListener* listener, int channels, bool barrier);
    // The walk shared by the three routes; channel says which slot is called.
    void Walk(int channel, int a, int b, int c);
    int Count() const;  // live registrations

private:
    void Unlink(ListenerNode* node);
};

class InputDispatcher {
public:
    static InputDispatcher* Instance();
    static void DestroyInstance();
    static bool Exists();

    void AddListener(EventListener* listener, int channels, bool barrier);
    void RemoveListener(EventListener* listener, int channels = 0);
    void SetBarrier(EventListener* listener);

    void RouteMouse(int type, int x, int y);
    void RouteKey(int type, int code, int ch);
    void RouteMessage(int id, int param);
    void Broadcast(int id, int param);

    void SetCapture(EventListener* listener);
    void ReleaseCapture();

    // For tests and diagnostics.
    InputDispatcherImpl* Impl() { return &impl_; }

private:
    InputDispatcher() = default;
    ~InputDispatcher() = default;
    InputDispatcherImpl impl_;
};
