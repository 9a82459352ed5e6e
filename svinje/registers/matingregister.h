#pragma once
// The mating register: the lists of a book's matings (numbered, in register
// order; every one of the book, by date), of an owner's sows and of a
// regional organisation's holdings; their prints in Cyrillic over the data
// in Latin, each mating with the sow's mark, its place in the sow's cycle
// and the kind of service; the organisation's matings as a tab-separated
// text file.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; class ProcessRun; }

namespace svinje {

// RegistarPripustaNov, RegistarPripustaNov1, RegistarPripusta, RegistarPripustaROO;
// their prints IspisRegistraPrip, IspisRegistraPripNov, IspisRegPripusta, IspisRegPripustaROO.
enum class MatingRegister { Numbered, Book, Owner, Regional };

struct MatingSelection
{
    MatingRegister kind = MatingRegister::Numbered;
    QString book = QString(), bookName = QString();   // the book's registers
    QString owner = QString(), ownerName = QString(), placeName = QString();   // the owner's
    int service = 0;                  // the regional organisation's
    QString serviceName = QString();
    qint32 from = 0, to = 0;
    QString query = QString();        // the list's query (the book prints and the text file)
    QString order = QString();        // the owner's print: one of matingOwnerOrders()
};

std::unique_ptr<report::ViewReport> matingRegisterPrint(data::Session &session, const MatingSelection &selection);

// The regional organisation's matings of the period to `path`, tab-separated
// with a heading line; the failure as the user is told it (a file not
// written, rows not read), empty when the file is complete.
// `progress`, when given, runs over the matings; a cancel there leaves the
// file as it was before, as a failure does.
QString exportRegionalMatings(data::Session &session, const MatingSelection &selection, const QString &path,
                              ui::ProcessRun *progress = nullptr);

void registerMatingRegister(ui::ProcedureRegistry &registry);

} // namespace svinje
