#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class AppState;
class Messenger;
struct PanelValues;

// The "ALL" buttons: copy one section of the options panel, or every
// section, into every game of the catalogue after a Yes/No question whose
// default answer is No.
class ApplyToAll
{
public:
    // The storing argument of a button: Command1 -2, Command2 -3, ...,
    // Command8 -9, cb_setall -1; 0 for any other name.
    static qint32 argumentOf(const QString &button);

    // Asks in the current language (all sections when a is -1, one section
    // otherwise) and, on Yes, stores the panel into every game. Returns true
    // when the records were written. The caller then gives the game list the
    // focus whatever the answer.
    static bool FijarATodos(AppState &st, Messenger &messenger, qint32 a, PanelValues &p);

    // cb_setall: its caption reads "?" while the question is open and
    // "SET ALL" again afterwards; setCaption sets the button's caption.
    static bool clickSetAll(AppState &st, Messenger &messenger, PanelValues &p,
                            const std::function<void(const QString &)> &setCaption);
};
