#pragma once

#include <QtGlobal>

// The kinds of pictures that MAME's own menu shows of a machine, in the
// order the snapshot window cycles them.
enum class ArtworkKind : quint8 {
    Snapshot,
    Title,
    Flyer,
    Cabinet,
    ControlPanel,
    Marquee,
    Pcb,
    Ends,
    ArtPreview,
    HowTo,
    Select,
    Versus,
    Bosses,
    Scores,
    GameOver,
    Logo,
    Cover,
    kHowMany
};

constexpr int kArtworkKinds = int(ArtworkKind::kHowMany);
