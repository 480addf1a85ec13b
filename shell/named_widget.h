#pragma once

#include <QObject>
#include <QString>

// The main window's controls carry their Chinese names as object names:
// checks and tests find them by these.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromUtf8(name));
    return object;
}
