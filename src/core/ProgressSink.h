#pragma once

#include <QString>

// Where a long operation writes its progress: the splash screen's status
// label and two counters. The splash implements it; tests fake it.
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    virtual void setInfo(const QString &text) = 0; // st_info
    virtual void setN1(const QString &text) = 0;   // st_n1
    virtual void setN2(const QString &text) = 0;   // st_n2
    // Let pending window events run. Implementations may throttle.
    virtual void pump() {}
    // Whether a text set now would be shown by the next pump(): a caller with
    // thousands of updates makes a text only when it would be seen, and sets
    // the last one before pumpNow().
    virtual bool due() const { return true; }
    virtual void pumpNow() { pump(); } // always runs, after the last update
};

// Progress that goes nowhere.
class NullProgress : public ProgressSink
{
public:
    void setInfo(const QString &) override {}
    void setN1(const QString &) override {}
    void setN2(const QString &) override {}
};
