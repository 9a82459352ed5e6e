#pragma once
// The two books of registration requests as the windows see them: each
// side's records, procedure names and texts.

#include "requests.h"

#include "svinje_dict/tables/ZAHTEVHBM.h"
#include "svinje_dict/tables/ZAHTEVHBSM.h"
#include "svinje_dict/tables/ZAHTEVHBSZ.h"
#include "svinje_dict/tables/ZAHTEVHBVM.h"
#include "svinje_dict/tables/ZAHTEVHBVZ.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }
class QWidget;

namespace svinje::requestsides {

struct Female
{
    using Head = ZAHTEVHBZ;
    using Owners = ZAHTEVHBVZ;
    using Lines = ZAHTEVHBSZ;
    static constexpr const char *picker = "IzaberiKrmacu";
    static constexpr const char *pickerTitle = "IZABERI KRMAČU";
    static constexpr const char *lineBreeder = "SIFRA ODG.";
    static constexpr const char *ownerPrint = "IspisZahtevaGMEVz";
    static constexpr const char *requestPrint = "IspisZahtevaGMEz";
    static constexpr const char *ownersPrint = "IspisVlasnikaGMEz";
    static constexpr RequestSex sex = RequestSex::Female;
    static constexpr const char *suffix = "Z";
    static constexpr const char *listTitle = "Zahtevi za registraciju ženskih grla";
    static constexpr const char *periodBox = "SAMO PRVOPRASKINJE";
    static constexpr const char *ownersTitle = "VLASNICI NA ZAHTEVU ZA REGISTRACIJU ŽENSKIH GRLA";
    static constexpr const char *ownerCode = "SIFRA";
    static constexpr const char *breederCode = "SIFRA ODGAJIVACA";
};

struct Male
{
    using Head = ZAHTEVHBM;
    using Owners = ZAHTEVHBVM;
    using Lines = ZAHTEVHBSM;
    static constexpr const char *picker = "IzaberiNerasta";
    static constexpr const char *pickerTitle = "IZABERI NERASTA";
    static constexpr const char *lineBreeder = "ŠIFRA ODG.";
    static constexpr const char *ownerPrint = "IspisZahtevaGMEV";
    static constexpr const char *requestPrint = "IspisZahtevaGME";
    static constexpr const char *ownersPrint = "IspisVlasnikaGME";
    static constexpr RequestSex sex = RequestSex::Male;
    static constexpr const char *suffix = "M";
    static constexpr const char *listTitle = "Zahtevi za registraciju muških grla";
    static constexpr const char *periodBox = "SAMO PRVI SKOK";
    static constexpr const char *ownersTitle = "VLASNICI NA ZAHTEVU ZA REGISTRACIJU MUŠKIH GRLA";
    static constexpr const char *ownerCode = "ŠIFRA";
    static constexpr const char *breederCode = "ŠIFRA ODGAJIVAČA";
};

// A side's procedure: the stem and the side's letter ("BrowseZahtevHBV" + "Z").
template<class T>
QString named(const char *stem)
{
    return QString::fromLatin1(stem) + QString::fromLatin1(T::suffix);
}

inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}


// The request's counters (and the owner line's, when named) brought up to
// date as its window closes; a failure is told, the head's statement marked
// `headMark`.
void recountOnClose(data::Session &session, RequestSex sex, qint32 number, const QString &owner, QWidget *window,
                    const QString &headMark = QStringLiteral("#A "));

// "OBRIŠI SVE" of a request's owners or lines: the button stays hidden until
// Ctrl+D is pressed in the list's window while the request is not finished,
// and hides again once pressed; it asks "Brisanje svih stavki zahteva?" ("NE"
// the default) and on "DA" clears, telling a failure.
class ClearAll
{
public:
    using Clear = std::function<common::requests::StepResult(data::Session &)>;
    ui::ListAction action(Clear clear);
    // Ctrl+D in the list's window shows the button while `requestOpen` holds.
    void arm(ui::ListWindow &list, std::function<bool()> requestOpen);

private:
    bool m_shown = false;
};

} // namespace svinje::requestsides
