#pragma once

#include <QString>
#include <array>

// Splits a line at a one-character separator into the 100 slots of
// asCampos (1-based). Slots a line does not reach keep what an earlier line
// left there; with 99 or more separators the walk stops at the 99th and
// slot 100 receives a copy of the 99th field.
class FieldSplitter
{
public:
    static constexpr int kSlots = 100;

    int SeparaCampos(const QString &text, QChar separator);
    void clean();
    const QString &field(int i) const { return asCampos[static_cast<size_t>(i)]; }

    std::array<QString, kSlots + 1> asCampos{};
};
