/*
 * Maps a button's name to the section argument the options store takes. On a Yes to a question
 * whose default is No, it stores the panel's values through OptionsPanel::GuardaOpciones.
 * clickSetAll wraps the all-sections case with a caption change before and after the question.
 */
#include "ApplyToAll.h"

#include "AppState.h"
#include "LanguageTables.h"
#include "Messenger.h"
#include "OptionsPanel.h"

qint32 ApplyToAll::argumentOf(const QString &button)
{
    if (button == QLatin1String("cb_setall"))
        return -1;
    // The size test admits Command0 to Command9, but only the digits 1 to 8 map: "Command5" gives
    // k 5, so -6, while "Command9" gives 0.
    if (button.size() == 8 && button.startsWith(QLatin1String("Command"))) {
        const int k = button.at(7).digitValue();
        if (k >= 1 && k <= 8)
            return -(k + 1);
    }
    return 0;
}

bool ApplyToAll::FijarATodos(AppState &st, Messenger &messenger, qint32 a, PanelValues &p)
{
    // Only -1 (every section) down to -9 are accepted; 0, the value of an unknown button, returns
    // false without asking.
    if (a > -1 || a < -9)
        return false;
    const auto q = LanguageTables::askSetAll(st.iLenguaje, a == -1);
    const auto r = messenger.display(q.text, q.title, Messenger::Buttons::YesNo, true,
                                     Messenger::Answer::No);
    if (r != Messenger::Answer::Yes)
        return false;
    OptionsPanel::GuardaOpciones(st, a, p);
    return true;
}

bool ApplyToAll::clickSetAll(AppState &st, Messenger &messenger, PanelValues &p,
                             const std::function<void(const QString &)> &setCaption)
{
    if (setCaption)
        setCaption(LanguageTables::captionAsking());
    const bool done = FijarATodos(st, messenger, -1, p);
    if (setCaption)
        setCaption(LanguageTables::captionSetAll());
    return done;
}
