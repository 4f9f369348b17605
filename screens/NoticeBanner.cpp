// NoticeBanner.cpp: the banner's singleton; showing notices is not built yet.
#include "screens/NoticeBanner.h"

namespace {
NoticeBanner* g_banner = nullptr;
}

NoticeBanner* NoticeBanner::Instance() {
    if (!g_banner) g_banner = new NoticeBanner();
    return g_banner;
}

void NoticeBanner::DestroyInstance() {
    delete g_banner;
    g_banner = nullptr;
}

void NoticeBanner::Show(const char*, int) {}
void NoticeBanner::Draw() {}
