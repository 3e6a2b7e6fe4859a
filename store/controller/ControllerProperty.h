#pragma once

// Properties of the settings controller: assign and notify only on a change.
// ZC_SETTING: resettable, the signal carries the new value.
#define ZC_SETTING(T, name, Name, def)                                                                   \
    Q_PROPERTY(T name READ name WRITE set##Name RESET reset##Name NOTIFY name##Changed)                  \
public:                                                                                                  \
    T name() const { return m_##name; }                                                                  \
    void set##Name(T value)                                                                              \
    {                                                                                                    \
        if (m_##name == value)                                                                           \
            return;                                                                                      \
        m_##name = value;                                                                                \
        emit name##Changed(m_##name);                                                                    \
    }                                                                                                    \
    void reset##Name() { set##Name(def); }                                                               \
    Q_SIGNAL void name##Changed(T name);                                                                 \
                                                                                                         \
private:                                                                                                 \
    T m_##name = def;

// ZC_PLAIN: not resettable, the signal carries nothing.
#define ZC_PLAIN(T, name, Name, def)                                                                     \
    Q_PROPERTY(T name READ name WRITE set##Name NOTIFY name##Changed)                                    \
public:                                                                                                  \
    T name() const { return m_##name; }                                                                  \
    void set##Name(T value)                                                                              \
    {                                                                                                    \
        if (m_##name == value)                                                                           \
            return;                                                                                      \
        m_##name = value;                                                                                \
        emit name##Changed();                                                                            \
    }                                                                                                    \
    Q_SIGNAL void name##Changed();                                                                       \
                                                                                                         \
private:                                                                                                 \
    T m_##name = def;
