#include "families/cattle/registry/animalexportrun.h"

using namespace Qt::StringLiterals;

namespace cattle {

namespace {

// The file not made, the earlier one kept; `first`: the words open the sentence.
QString notMade(const QString &file, bool first)
{
    return (first ? u"Datoteka"_s : u"datoteka"_s)
           + u" %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena."_s.arg(file);
}

} // namespace

QString animalExportCancelledText(const QString &file)
{
    return u"Izvoz je prekinut: "_s + notMade(file, false);
}

QString animalExportFailureText(const QString &file, const data::Result &failure)
{
    const data::Error &e = failure.error();
    // The writer names the file, the cause and what to do, then the system's words.
    if (e.code() == data::FileCreationError && e.hasMessage())
        return e.message().text.trimmed();
    QString text = notMade(file, true) + u" Grla nisu pročitana iz baze."_s;
    // Worded by the data layer (a locked or damaged file, a lost server): what
    // happened and what to do, then the engine's words.
    if (e.hasMessage())
        return text + u'\n' + e.engineWords().trimmed();
    return text + u" Proverite vezu sa bazom i pokrenite izvoz ponovo; ako se greška ponovi, javite je podršci.\n"_s
           + e.engineWords().trimmed();
}

} // namespace cattle
