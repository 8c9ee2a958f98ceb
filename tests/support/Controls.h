#pragma once

#include <QByteArray>
#include <QWidget>
#include <QtGlobal>

namespace TestSupport {

// A control of a window found by its design name (its objectName). A name
// the window does not hold, or a control of another type, ends the test run
// with the name: a test never goes on with a missing control.
template <class T>
T *control(const QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("%s has no control %s of the type asked for", qPrintable(w->objectName()), name);
    return c;
}

} // namespace TestSupport
