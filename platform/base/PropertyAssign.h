#pragma once

// Sets a property's member and emits its change signal with the new value,
// only when the value changes. Returns whether it changed.
template <typename Object, typename T, typename V, typename... Args>
bool assignProperty(Object *object, T &member, const V &value, void (Object::*changed)(Args...))
{
    if (member == value)
        return false;
    member = value;
    (object->*changed)(member);
    return true;
}
