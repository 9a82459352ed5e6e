#include "showpdfruns.h"

#include "goveda/certificates/sheetruns.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/certificates/runrows.h"
#include "common/frame/numberentry.h"
#include "platform/data/session.h"

#include <QtWidgets/QLineEdit>

#include <limits>
#include <memory>

namespace goveda {

using namespace Qt::StringLiterals;

common::PdfRunMember showSheetRunMember(cattle::shows::CommissionScope scope)
{
    common::PdfRunMember m;
    m.procedure = scope == cattle::shows::CommissionScope::Regional ? u"MLIST_SMOTRA2PDF"_s : u"MLIST_SMOTRA2PDF_V"_s;
    m.title = u"ISPIS MATIČNIH LISTOVA U PDF FORMATU..."_s;
    m.folderText = u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI."_s;
    m.fields = common::PdfRunMember::Fields::Id4Range;
    m.fromLabel = u"Od rednog broja"_s;
    m.toLabel = u"do rednog broja"_s;
    // Serial numbers of seven positions, from 1 to 99999 when the window opens.
    m.fromLength = 7;
    m.toLength = 7;
    m.fromValue = u"1"_s;
    m.toValue = u"99999"_s;
    m.fromName = u"ODFAKTURA"_s;
    m.toName = u"DOFAKTURE"_s;
    m.animalName = u"RSKRAVE"_s;
    // A sheet's Cancel asks whether to stop, as a warning.
    m.stopQuestion = u"Zaustavi kreiranje PDFa?"_s;
    m.stopCaption = u"PREKINI ISPIS"_s;
    m.stopIcon = ui::MessageIcon::Exclamation;
    return m;
}

common::PdfRunWindow::Work showSheetRunWork(common::PdfRunWindow &window, data::Session &session,
                                            const cattle::shows::CommissionVariant &variant, const cattle::shows::CommissionSelection &selection,
                                            const QString &query, ShowSheetWriter writer)
{
    common::PdfRunWindow::Work work;
    common::PdfRunWindow *w = &window;
    data::Session *s = &session;
    // The range's bounds are whole numbers of up to seven digits: a letter
    // or a sign is refused naming the bound, its text kept to be mended.
    work.check = [w] {
        const core::Picture &picture = core::Picture::cached(u"@n7"_s);
        return common::readNumberEntry(w->fromField(), w->member().fromLabel, picture)
               && common::readNumberEntry(w->toField(), w->member().toLabel, picture);
    };
    // The query is the list's: over the line, the animal, its owner and place.
    work.filter = [s, query](common::PdfRun &pdf) {
        return pdf.setFilter(query, *s, {&SMOTRAS::def(), &GRLA::def(), &VLASNICI::def(), &MESTA::def()});
    };
    const bool regional = variant.scope == cattle::shows::CommissionScope::Regional;
    const QString kind = variant.kind;
    work.walk = [s, w, regional, kind, selection](const common::PdfRun::Visit &visit, QString *error) {
        // The serial number is a 16-bit column: a bound beyond it is its limit.
        const qint64 limit = std::numeric_limits<qint16>::max();
        const qint64 from = w->from().toLongLong();
        if (from > limit)
            return true;
        const QVariantMap values{{u"y"_s, selection.year},
                                 {u"who"_s, regional ? QVariant(selection.office) : QVariant(selection.owner.trimmed())},
                                 {u"breed"_s, selection.breed.trimmed()},
                                 {u"kind"_s, kind},
                                 {u"od"_s, from},
                                 {u"do"_s, std::min(w->to().toLongLong(), limit)}};
        return common::walkRunRows<SMOTRAS>(
            *s,
            u"SELECT * FROM {SMOTRAS} WHERE GODINA = :y AND %1 = :who AND RASA = :breed AND VRSTA = :kind "
            "AND REDBR >= :od AND REDBR <= :do ORDER BY REDBR, IDG"_s.arg(regional ? u"SH_SLUZBE"_s : u"SH_VLASNIKA"_s),
            values,
            [&](const SMOTRAS &line) {
                w->showAnimal(QString::number(line.REDBR) + u"  "_s + line.IDG.trimmed().left(12));
                s->record<SMOTRAS>() = line;   // the query reads the line too
                return visit(line.IDG);
            },
            error);
    };
    // The animal, its owner and the owner's place made current; a missing animal gets no file.
    // One that cannot be read gets no file either, and the run names it.
    const auto unread = std::make_shared<QString>();
    work.prepare = [s, unread](const QVariant &row) {
        data::Result failed;
        unread->clear();
        if (!common::makeRunRowCurrent<GRLA>(*s, u"SELECT * FROM {GRLA} WHERE IDG = :id"_s, {{u"id"_s, row.toString()}},
                                             &failed)) {
            if (!failed)
                *unread = common::unreadRunRowText(row.toString(), u"o grlu"_s, failed);
            return !failed;
        }
        *unread = common::readRunOwnerAndPlace<GRLA, VLASNICI, MESTA>(*s);
        return true;
    };
    work.write = [s, w, writer, unread](const QVariant &row, common::StopRequest &stop, QString *path, QString *error) {
        if (!unread->isEmpty()) {
            *path = row.toString().trimmed();
            *error = *unread;
            return false;
        }
        if (writer)
            return writer(stop, path, error);
        return writeSheetBySex(*s, &stop, w, path, error);
    };
    return work;
}

std::unique_ptr<common::PdfRunWindow> showSheetWindow(cattle::shows::CommissionScope scope, QWidget *parent)
{
    auto window = std::make_unique<common::PdfRunWindow>(showSheetRunMember(scope), parent);
    return window;
}

ui::ResponseCode runShowSheets(data::Session &session, const cattle::shows::CommissionVariant &variant,
                               const cattle::shows::CommissionSelection &selection, const QString &query, QWidget *parent)
{
    const std::unique_ptr<common::PdfRunWindow> window = showSheetWindow(variant.scope, parent);
    window->setWork(showSheetRunWork(*window, session, variant, selection, query));
    return window->exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace goveda
