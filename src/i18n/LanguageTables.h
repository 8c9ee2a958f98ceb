#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

struct tEmulador;

// The main window's texts in the three interface languages (0 English,
// 1 Spanish, 2 Asturian) as data. Any other language value leaves the
// language-dependent texts as they are: those look-ups give an empty list or
// no value, and the caller then keeps what the control shows.
class LanguageTables
{
public:
    // Everything that applying a language to the main window sets.
    struct Texts {
        // (control name, caption) in the order they are applied; empty for a
        // language outside 0 to 2.
        QList<QPair<QString, QString>> captions;
        // Entry texts by index; no value for a language outside 0 to 2.
        std::optional<QStringList> ddlb_res;
        std::optional<QStringList> ddlb_modovis;
        // Same entries in every language.
        QStringList ddlb_vesa, ddlb_freq, ddlb_fps, ddlb_monitor, ddlb_sound, ddlb_joy;
        // The count line for st_info (through InfoLine); no value for a
        // language outside 0 to 2, which leaves the label unwritten.
        std::optional<QString> st_info;
        // The search field's placeholder; no value outside 0 to 2.
        std::optional<QString> searchField;
    };

    static bool validLanguage(qint32 lang) { return lang >= 0 && lang <= 2; }

    // The whole application of a language (PonIdioma), counts from the profile.
    static Texts PonIdioma(qint32 lang, const tEmulador &emu);

    // The 35 language-dependent captions, in the order they are applied.
    static QList<QPair<QString, QString>> captions(qint32 lang);
    // One caption by control name; no value for an unknown control or language.
    static std::optional<QString> caption(qint32 lang, const QString &control);
    // Captions that read the same in every language, as the window is built.
    static QList<QPair<QString, QString>> fixedCaptions();

    static std::optional<QStringList> resolutionList(qint32 lang);
    static std::optional<QStringList> displayModeList(qint32 lang);
    static QStringList vesaList();
    static QStringList freqList();
    static QStringList fpsList();
    static QStringList monitorList();
    static QStringList soundList();
    static QStringList joystickList();
    // Filled once when the window is built; never re-worded.
    static QStringList sampleBitsList();
    static QStringList sampleFreqList();

    // The ROM count line: found count, catalogue count, zip count.
    static std::optional<QString> infoLineText(qint32 lang, qint32 found, qint32 count,
                                            qint32 files);

    // Placeholder of the search field over the game list.
    static std::optional<QString> searchText(qint32 lang);

    // Play-count text of a game (st_vecesjugadas).
    static std::optional<QString> timesPlayed(qint32 lang, qint32 times);
    // Prefix of st_clon before the parent's name; empty outside 0 to 2.
    static QString clonePrefix(qint32 lang);

    // Confirmation of the "ALL" buttons: title and question. A language
    // outside 0 to 2 gets the English pair, so the box is never blank.
    struct Question {
        QString title;
        QString text;
    };
    static Question askSetAll(qint32 lang, bool allSections);
    // cb_setall reads "?" while its question is open, "SET ALL" otherwise.
    static QString captionAsking() { return QStringLiteral("?"); }
    static QString captionSetAll() { return QStringLiteral("SET ALL"); }
};
