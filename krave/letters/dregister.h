#pragma once
// The D-register import (PreuzmiDRegistar): the D-register numbers of
// DREG.TXT written into the animals that have none yet (GRL:REGISTAR2).
//
// The file: code page 1250, the first line a header, then one animal a line,
// "number;identifier;..." (the two separators sought among the first 255
// characters; the whole line counts, commas included; CR LF, LF or CR ends a
// line). A number holds at most 14 characters and an identifier at most 12
// (trailing blanks aside); an identifier of exactly ten characters is a
// national number whose country code is tried as RS, CS, NL, DE and AT, in
// that order, and the first animal found decides. An animal that already has a
// number keeps it, so a second run writes nothing. A line with an empty or
// longer number, a longer identifier (cut, either would be another one) or an
// identifier that names no animal writes nothing and is a bad line, counted
// with its reason.

#include <QtCore/QString>

#include <functional>
#include <vector>

namespace data {
class Result;
class Session;
} // namespace data

namespace krave {

class DRegisterImport
{
public:
    static QString fileName() { return QStringLiteral("DREG.TXT"); }

    struct BadLine
    {
        int line = 0;       // in the file, the header being line 1
        QString reason;     // what is wrong with it, in a few words
    };

    struct Outcome
    {
        int written = 0;    // animals that got their number
        int badLines = 0;   // data lines without two ";", with an empty number or one over 14
                            // characters, an identifier over 12 characters or of no animal, not
                            // text in the code page, too long to read, or whose animal could not be
                            // written: skipped
        std::vector<BadLine> bad;   // each of them, in the file's order
    };

    // Called after each line with the line's number (the header is 0), the
    // number of data lines and the animals written so far.
    using Progress = std::function<void(int line, int lines, int written)>;

    // A missing or unreadable file is an error (nothing is created). The file
    // is read a line at a time, whatever its size. The numbers are written in
    // one transaction; a row that cannot be written is a bad line
    // and does not stop the others.
    static data::Result run(data::Session &session, const QString &path, Outcome *outcome,
                            const Progress &progress = {});
};

} // namespace krave
