#pragma once
// The owner's herd-book extract of one herd kind ("Tovne", "Autohtone",
// "Dojilje") and the supplement of each kind, for the owner in the VLASNICI buffer:
// the lines of common/extracts with the herd kind of the extract, a male's
// last natural mating in place of a calving, printed on the letterhead with
// the count of the owner's animals in the title. Nothing is written.

#include "extractprint.h"

#include <memory>

class QWidget;
namespace data { class Session; }
namespace report { class OutputChooser; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

struct ExtractKind
{
    QString procedure;    // Ispis1Izvoda2, IspisAUTIzvoda, IspisDOJIzvoda, IzvodDopuna, IzvodDopunaAUT, IzvodDopunaDOJ
    QString herdKind;     // GRL:VRSTA
    QString title;        // the first title line
    QString animals;      // the second title line after "ЗА" and the count
    bool supplement = false;
    // The suckler cows' extract and the supplements of suckler cows and autochthonous
    // breeds: numbered 1, 2, ... and the main organisation's place followed by a comma.
    bool numbered = false;
};

// The extracts by procedure name; nullptr for another name.
const ExtractKind *extractKind(const QString &procedure);

// The owner's lines of the extract; "Sa RB brojem" (`byNumber`) takes an HB or RB number
// instead of an HB number and is not read by the supplement; the herd kind always holds.
QList<common::extracts::ExtractLine> ownerExtractLines(data::Session &session, const QString &owner, const ExtractKind &kind,
                                                       bool byNumber, data::Result *error = nullptr);

// The calf-register reference, the sire's text and the dam's number as printed.
QString registerText(const common::extracts::ExtractLine &line);
QString sireText(const common::extracts::ExtractLine &line);

// The printed extract of the owner's lines; `signatureDay` 0 leaves the date blank.
std::unique_ptr<ExtractPrint> ownerExtractReport(const QList<common::extracts::ExtractLine> &lines, const ExtractKind &kind,
                                                 qint32 signatureDay);

// The extract of `kind` of the owner in the VLASNICI buffer onto the output `chooser` gives
// (a cancel prints nothing), its PDF pages as 200-dpi images; `signatureDay` as above. A
// failed read is told and prints nothing. False when nothing was printed.
bool printOwnerExtract(data::Session &session, const ExtractKind &kind, report::OutputChooser &chooser, qint32 signatureDay,
                       QWidget *parent);

void registerOwnerExtracts(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
