// EventListener.cpp: the default slots take nothing.
#include "framework/EventListener.h"

bool EventListener::OnMouse(int, int, int) { return false; }
bool EventListener::OnKey(int, int, int) { return false; }
bool EventListener::OnMessage(int, int) { return false; }
