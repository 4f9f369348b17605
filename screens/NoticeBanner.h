// NoticeBanner.h: one text of the text table shown for two to three seconds in a small
// green panel in the middle of the display, by whichever screen draws it.
#pragma once

class NoticeBannerImpl;

class NoticeBanner {
public:
    static NoticeBanner* Instance();
    static void DestroyInstance();

    // Shows the text for two more seconds; the text already held changes nothing (its
    // time is not restarted, even when it has run out and no draw has cleared it yet).
    void Show(int textId);
    // Draws the panel and its text while the text is due and returns true; otherwise the
    // banner becomes idle and false is returned. Callers draw it last, every frame.
    bool Draw();

    NoticeBannerImpl* GetImpl() { return impl_; }

private:
    NoticeBanner();
    ~NoticeBanner();
    NoticeBanner(const NoticeBanner&) = delete;
    NoticeBanner& operator=(const NoticeBanner&) = delete;

    NoticeBannerImpl* impl_;
};
