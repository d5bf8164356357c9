// Which way a turn of the wheel goes, as the pointer handlers that zoom or steer with it read it.
#pragma once

class QWheelEvent;

// A turn of a tilted wheel or a sideways swipe of a touchpad: it goes more across than up or down.
bool IsSidewaysTurn(const QWheelEvent& event);
