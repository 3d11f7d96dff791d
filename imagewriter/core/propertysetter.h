#pragma once

// The setter of a notifying property: stores a new value, emits
// name##Changed with it and returns true; an unchanged value gives false.
#define IMAGEWRITER_PROPERTY_SETTER(Class, Type, name) \
    bool Class::set_##name(Type value)                 \
    {                                                  \
        if (m_##name == value)                         \
            return false;                              \
        m_##name = value;                              \
        emit name##Changed(value);                     \
        return true;                                   \
    }
