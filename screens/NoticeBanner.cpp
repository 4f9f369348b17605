// NoticeBanner.cpp: the banner's singleton over its implementation.
#include "screens/NoticeBanner.h"

#include "screens/NoticeBannerImpl.h"

namespace {
// Keeps the one banner, made on the first Instance call, and passes Show and Draw to the
// implementation it owns.
NoticeBanner* g_banner = nullptr;
}

NoticeBanner* NoticeBanner::Instance() {
    if (!g_banner) g_banner = new NoticeBanner();
    return g_banner;
}

void NoticeBanner::DestroyInstance() {
    delete g_banner;
    // Cleared so that a later Instance makes a new banner.
    g_banner = nullptr;
}

NoticeBanner::NoticeBanner() : impl_(new NoticeBannerImpl()) {}

NoticeBanner::~NoticeBanner() { delete impl_; }

void NoticeBanner::Show(int textId) { impl_->Show(textId); }

bool NoticeBanner::Draw() { return impl_->Draw(); }
