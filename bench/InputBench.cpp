// InputBench.cpp: the per-frame cost of the input road: one mouse move walked through a
// full listener list, and one pass of the window shell's pump with a handful of events
// (on the null backend and a fake clock, so the frame wait itself costs nothing).
#include <benchmark/benchmark.h>

#include <vector>

#include "framework/AppWindow.h"
#include "framework/EventListener.h"
#include "framework/InputDispatcher.h"
#include "platform/Clock.h"
#include "platform/NullVideoBackend.h"

namespace {

// A listener that only hovers: it never takes the event, so every walk goes the whole way.
class Hover : public EventListener {
public:
    bool OnMouse(int, int x, int) override {
        seen += x;
        return false;
    }
    long seen = 0;
};

void BM_RouteMouseMoveThrough40Listeners(benchmark::State& state) {
    std::vector<Hover> listeners(40);
    for (Hover& h : listeners) InputDispatcher::Instance()->AddListener(&h, ListenerChannel::All, false);
    int x = 0;
    for (auto _ : state) {
        InputDispatcher::Instance()->RouteMouse(InputEventType::MouseMove, x, 300);
        x = (x + 1) % 800;
    }
    InputDispatcher::DestroyInstance();
}
BENCHMARK(BM_RouteMouseMoveThrough40Listeners);

void BM_PumpOneFrameWithFourEvents(benchmark::State& state) {
    kit::FakeClock clock;
    kit::SetClock(&clock);
    kit::NullVideoBackend backend;
    kit::SetVideoBackend(&backend);
    {
        WindowConfig c;
        c.instance = ProgramInstance();
        c.title = "Korubi";
        c.displayFlags = kit::DisplaySystemMemory | kit::DisplayWindowed;
        c.width = 800;
        c.height = 600;
        AppWindow window(c);
        Hover screen;
        InputDispatcher::Instance()->AddListener(&screen, ListenerChannel::All, false);
        for (auto _ : state) {
            backend.PushMouse(kit::VideoEventType::MouseMove, 10, 10);
            backend.PushMouse(kit::VideoEventType::MouseMove, 11, 10);
            backend.PushKey(kit::VideoEventType::KeyDown, kit::VirtualKey::Left);
            backend.PushKey(kit::VideoEventType::KeyUp, kit::VirtualKey::Left);
            benchmark::DoNotOptimize(window.Pump(true));
        }
        InputDispatcher::DestroyInstance();
    }
    kit::SetVideoBackend(nullptr);
    kit::SetClock(nullptr);
}
BENCHMARK(BM_PumpOneFrameWithFourEvents);

}  // namespace
