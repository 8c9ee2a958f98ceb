#pragma once

#include <QFont>

class w_mame;

// The main window's controls: made and placed where the design puts them
// (in twips), with the texts that read the same in every language.
class MainLayout
{
public:
    // Creates every control of w and fills its members.
    static void construye(w_mame &w);
    // The window is designed in Spanish: its design texts and the entries
    // of every drop-down list, before any language is applied.
    static void ponTextosDeDiseno(w_mame &w);
    // The platform's sans-serif at the design's point size.
    static QFont fuente(double puntos, bool negrita = false);
};
