/*
 * Writes one owner's unculled animals to an XML file. writeFlockXml reads the register page by
 * page into a document in memory and touches the target only after the last page, so a failed read
 * leaves the earlier file alone. An owner without animals may take a separate path that writes a
 * bare root element. runFlockXmlExport wraps this in a progress window and words the outcome by
 * the error's code.
 */
#include "flockexport.h"

#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/safefilename.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// Limits the rows fetched at a time, not the size of the document, which holds every animal until
// it is written.
constexpr int kPageRows = 200;

// Serves the running number as well as stored fields. With "@n6" the number 7 becomes five blanks
// and a 7; with no picture it is plain "7".
QString valueText(const QVariant &value, const QString &picture)
{
    return picture.isEmpty() ? value.toString() : core::Picture::cached(picture).format(value);
}

// The declaration and an empty root, written as the XML writer writes an
// empty element (it writes nothing at all for a document without items).
data::Result writeEmptyRoot(const FlockXmlLayout &layout, const QString &path)
{
    core::CodePage codePage = core::CodePage::Cp1250;
    if (!core::codePageFromName(layout.encoding, &codePage))
        return data::Error(data::BackEndError, u"\"%1\" is not an encoding XML files are written in."_s.arg(layout.encoding));
    // The declaration names the code page that also encodes the bytes below, so the two can't
    // disagree.
    const QString text = u"<?xml version=\"1.0\" encoding=\"%1\" ?>\r\n<%2/>\r\n"_s
                             .arg(core::codePageName(codePage), exchange::XmlDocument::validName(layout.root));
    const QByteArray bytes = core::encodeText(text, codePage);
    core::AtomicFile file(path);
    // A short write counts as a failure, and commit comes last because it is what puts the
    // finished file in place.
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return {};
    file.cancelWriting();
    // The frame of every failed XML export, the cause told in Serbian.
    const QString told = file.message().isEmpty() ? file.errorString() : file.message();
    return data::Error(data::FileCreationError, u"ERROR:(%1) %2\nCan't create target file %3"_s
                                               .arg(int(file.fileError()))
                                               .arg(told, path));
}

} // namespace

QString flockXmlFileName(const QString &stem, const QString &owner, const QString &extension)
{
    // The owner's code is trimmed first so that padding doesn't end up before the extension: "F",
    // "12  " and ".xml" give "F12.xml".
    return report::safeFileName(stem + owner.trimmed() + extension);
}

data::Result writeFlockXml(data::Session &session, const FlockPrintTables &t, const FlockXmlLayout &layout,
                           const QString &owner, const QString &path,
                           const std::function<void(qint64 written)> &progress, qint64 *written)
{
    qint64 count = 0;
    if (written)
        *written = 0;
    exchange::XmlDocument xml;
    xml.setVersion(u"1.0"_s);
    // Each value exactly as stored: a receiver matches identifiers as they stand.
    xml.setValuesInline(true);
    // A bad encoding or root name ends the export here, before the register is opened.
    if (!xml.setEncoding(layout.encoding) || !xml.setRoot(layout.root))
        return data::Error(data::FileCreationError, xml.errorMessage());

    // The owner's animals in the flock, by tattoo.
    using C = data::Condition;
    data::View view(session, *t.animals);
    view.setFilter(C::compare(0, t.owner, C::Op::Equal, owner.trimmed()) && C::compare(0, t.culled, C::Op::IsBlank));
    view.orderByKey(t.byOwnerTattoo);
    if (data::Result r = view.open(); !r)
        return r;
    // The first page and the later ones share one error check, and each early return in the loop
    // closes the view first.
    for (data::Result r = view.first(kPageRows);; r = view.next(kPageRows)) {
        if (!r) {
            view.close();
            return r;
        }
        for (const data::ViewRow &row : view.page()) {
            ++count;
            const QString rb = valueText(count, layout.numberPicture);
            // The record must exist before its number and children can be added to it. Raising the
            // count beforehand makes the first animal number 1.
            bool added = xml.addRecord(layout.element)
                         && (layout.numberAsAttribute ? xml.addAttribute(layout.element, layout.number, rb)
                                                      : xml.addField(layout.element, layout.number, rb));
            for (const FlockXmlLayout::Child &child : layout.children) {
                const QString value = valueText(view.value(row, 0, child.field), child.picture);
                // After one failure the remaining children are skipped, so the error reported
                // below is that of the first one refused.
                added = added && xml.addField(layout.element, child.name, value);
            }
            if (!added) {
                view.close();
                return data::Error(data::FileCreationError, xml.errorMessage());
            }
            if (progress)
                progress(count);
        }
        // 450 animals come as pages of 200, 200 and 50. The test for an empty page also ends the
        // loop when the total is an exact multiple of 200 and the end shows only on the next read.
        if (view.atEnd() || view.page().empty())
            break;
    }
    view.close();
    // Set once reading is complete but before the file is written, so the caller must check the
    // result before relying on this number.
    if (written)
        *written = count;
    if (count == 0 && !layout.emptyWhenNone)
        return writeEmptyRoot(layout, path);
    QString error;
    if (!exchange::writeXmlFile(xml, path, &error))
        return data::Error(data::FileCreationError, error);
    return {};
}

// The file not made: the file's own words where writing it failed; where the
// register could not be read, that the file there before stays and what to
// do, then the engine's words.
static QString flockXmlFailureText(const QString &notMade, const data::Result &r)
{
    // The code alone separates the two wordings, so an error about the document or the file must
    // carry FileCreationError to be told in its own words.
    if (r.code() == data::FileCreationError)
        return notMade + u' ' + r.text().trimmed();
    return notMade + u" grla nisu pročitana iz baze podataka; datoteka koja je bila tu ostala je kakva je bila. "
                     "Proverite vezu sa bazom podataka i pokrenite izvoz ponovo; ako se greška ponovi, javite je podršci.\n"_s
           + r.error().engineWords().trimmed();
}

// The session is dereferenced without a test, so the caller must hand over a call that has one.
// Native separators are for the messages only; the file is opened by the path as given.
ui::ResponseCode runFlockXmlExport(const ui::ProcedureCall &call, const FlockPrintTables &tables,
                                   const FlockXmlLayout &layout, const FlockXmlRun &run, const QString &owner,
                                   const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration exporting{.procedure = run.procedure,
                                           .title = run.title,
                                           .look = ui::ProcessWindow::Look::ExecutingQuery,
                                           .text = u"0"_s,
                                           .cancellable = false,
                                           .doneText = run.doneText + shown,
                                           .failedText = run.failedText.arg(shown),
                                           .failedMessage = [&run, shown](const data::Result &r) {
                                               return flockXmlFailureText(run.failedText.arg(shown), r);
                                           },
                                           .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(exporting, [&](ui::ProcessRun &process) {
        return writeFlockXml(*call.session, tables, layout, owner, path, [&](qint64 written) {
            // The count replaces the starting "0" after each animal. The answer of keepGoing is
            // dropped because this window is declared as not cancellable.
            process.setText(QString::number(written));
            (void)process.keepGoing();
        });
    }, call.caller);
}

} // namespace flock
