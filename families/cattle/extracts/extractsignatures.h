#pragma once
// The certification block closing a printed extract: the basic organisation's
// signature over its name, the regional organisation's beside it, and the main
// organisation's over its name, place and the day it signs. Where the lines and
// names stand is each program's.

#include <QtCore/QString>

namespace report { struct Band; }

namespace cattle::extracts {

struct ExtractSignatures
{
    double lineY = 16;              // the signature lines
    double nameY = 18;              // the basic organisation's name
    double mainNameY = 18;          // the main organisation's name
    double placeY = 21;             // the main organisation's place and day
    double regionalLineEnd = 180;   // the regional line runs from 100
    double mainX = 190;             // the main organisation's block
    double mainLineX = -1;          // where its line begins; below 0: at mainX
    double lineLength = 80;         // the basic and the main organisation's lines
    QString placeSeparator = QStringLiteral(", ");   // between the place and the day
    // A 20 mm line after the main organisation's place, where its signer writes the day by
    // hand (an extract that prints no day of its own).
    bool dayLine = false;
};

// The block on `band`: the basic organisation `organisation` always, the regional
// organisation with `regional`, the main organisation (`mainName`, `mainPlace`, and
// `signatureDay` in "@d6." unless 0, or the line for the day with `at.dayLine`) with `main`.
void addExtractSignatures(report::Band &band, const ExtractSignatures &at, const QString &organisation, bool regional,
                          bool main, const QString &mainName, const QString &mainPlace, qint32 signatureDay);

} // namespace cattle::extracts
