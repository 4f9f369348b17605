// InputDispatcher.cpp: the listener list, its walks, the capture and the button repair.
#include "framework/InputDispatcher.h"

#include "framework/EventListener.h"
#include "framework/SystemTime.h"

namespace {
InputDispatcher* g_dispatcher = nullptr;
}

InputDispatcherImpl::~InputDispatcherImpl() {
    while (head) {
        ListenerNode* next = head->next;
        delete head;
        head = next;
    }
}

ListenerNode* InputDispatcherImpl::Find(EventListener* listener) const {
    for (ListenerNode* n = head; n; n = n->next)
        if (!n->removed && n->listener == listener) return n;
    return nullptr;
}

void InputDispatcherImpl::Unlink(ListenerNode* node) {
    ListenerNode** link = &head;
    while (*link && *link != node) link = &(*link)->next;
    if (*link) *link = node->next;
    delete node;
}

void InputDispatcherImpl::Remove(EventListener* listener) {
    ListenerNode* node = Find(listener);
    if (!node) return;
    // A walk standing on the node still reads its barrier mark and its next link after
    // the listener returns; such a node is freed by the last walk that leaves it.
    if (node->walkers > 0) {
        node->removed = true;
        node->listener = nullptr;
        return;
    }
    Unlink(node);
}

void InputDispatcherImpl::Add(EventListener* listener, int channels, bool barrier) {
    Remove(listener);
    ListenerNode* node = new ListenerNode;
    node->listener = listener;
    node->channels = channels;
    node->barrier = barrier;
    node->next = head;
    head = node;
}

int InputDispatcherImpl::Count() const {
    int count = 0;
    for (ListenerNode* n = head; n; n = n->next)
        if (!n->removed) ++count;
    return count;
}

void InputDispatcherImpl::Walk(int channel, int a, int b, int c) {
    const bool broadcast = channel == ListenerChannel::Messages && (a & MessageId::BroadcastBit) != 0;
    ListenerNode* node = head;
    while (node) {
        // A node removed while an outer walk stands on it is no longer in the list for
        // this walk: it is neither offered the event nor a barrier.
        if (node->removed) {
            node = node->next;
            continue;
        }
        bool taken = false;
        if (node->channels & channel) {
            ++node->walkers;
            EventListener* listener = node->listener;
            switch (channel) {
                case ListenerChannel::Mouse:
                    taken = listener->OnMouse(a, b, c);
                    break;
                case ListenerChannel::Keys:
                    taken = listener->OnKey(a, b, c);
                    break;
                default:
                    taken = listener->OnMessage(a, b);
                    break;
            }
            --node->walkers;
        }
        // The node's own mark still holds for this step, also when its listener has just
        // unregistered itself.
        const bool stop = taken || (node->barrier && !broadcast);
        ListenerNode* next = node->next;
        if (node->removed && node->walkers == 0) Unlink(node);
        if (stop) return;
        node = next;
    }
}

InputDispatcher* InputDispatcher::Instance() {
    if (!g_dispatcher) g_dispatcher = new InputDispatcher;
    return g_dispatcher;
}

void InputDispatcher::DestroyInstance() {
    delete g_dispatcher;
    g_dispatcher = nullptr;
}

bool InputDispatcher::Exists() { return g_dispatcher != nullptr; }

void InputDispatcher::AddListener(EventListener* listener, int channels, bool barrier) {
    impl_.Add(listener, channels, barrier);
}

void InputDispatcher::RemoveListener(EventListener* listener, int) { impl_.Remove(listener); }

void InputDispatcher::SetBarrier(EventListener* listener) {
    if (ListenerNode* node = impl_.Find(listener)) node->barrier = true;
}

void InputDispatcher::RouteMouse(int type, int x, int y) {
    if (type == InputEventType::MouseDown) {
        impl_.buttonHeld = true;
    } else if (type == InputEventType::MouseUp) {
        impl_.buttonHeld = false;
    } else if (type == InputEventType::MouseMove && impl_.buttonHeld && !IsLeftButtonDown()) {
        // The release happened outside the window: the first move back stands for it.
        impl_.buttonHeld = false;
        type = InputEventType::MouseUp;
    }
    if (impl_.capture) {
        impl_.capture->OnMouse(type, x, y);
        return;
    }
    impl_.Walk(ListenerChannel::Mouse, type, x, y);
}

void InputDispatcher::RouteKey(int type, int code, int ch) {
    impl_.Walk(ListenerChannel::Keys, type, code, ch);
}

void InputDispatcher::RouteMessage(int id, int param) { impl_.Walk(ListenerChannel::Messages, id, param, 0); }

void InputDispatcher::Broadcast(int id, int param) { impl_.Walk(ListenerChannel::Messages, id, param, 0); }

void InputDispatcher::SetCapture(EventListener* listener) { impl_.capture = listener; }

void InputDispatcher::ReleaseCapture() { impl_.capture = nullptr; }
