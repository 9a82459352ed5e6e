#pragma once
// The D-register import (PreuzmiDRegistar): the D-register numbers of
// DREG.TXT written into the animals that have none yet (GRL:REGISTAR2).
//
// The file: code page 1250, the first line a header, then one animal a line,
// "number;identifier;..." (the two separators sought among the first 255
// characters; the whole line counts, commas included; CR LF, LF or CR ends a
// line). The number is kept to 14 characters; an identifier holds at most 12
// (trailing blanks aside); an identifier of exactly ten characters is a
// national number whose country code is tried as RS, CS, NL, DE and AT, in
// that order, and the first animal found decides. An animal that already has a
// number keeps it, so a second run writes nothing. A line with an empty
// number or a longer identifier writes nothing: cut, the identifier would
// name another animal.

#include <QtCore/QString>

#include <functional>

namespace data {
class Result;
class Session;
} // namespace data

namespace krave {

class DRegisterImport
{
public:
    static QString fileName() { return QStringLiteral("DREG.TXT"); }

    struct Outcome
    {
        int written = 0;    // animals that got their number
        int badLines = 0;   // data lines without two ";", an empty number, an identifier over 12
                            // characters, or not text in the code page: skipped
    };

    // Called after each line with the line's number (the header is 0), the
    // number of data lines and the animals written so far.
    using Progress = std::function<void(int line, int lines, int written)>;

    // A missing or unreadable file is an error (nothing is created). The file
    // is read a line at a time, whatever its size. The numbers are written in
    // one transaction; a row that cannot be written is
    // left out of the count and does not stop the others.
    static data::Result run(data::Session &session, const QString &path, Outcome *outcome,
                            const Progress &progress = {});
};

} // namespace krave
