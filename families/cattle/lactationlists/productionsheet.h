#pragma once
// "PROIZVODNI LIST GRLA": the production sheet of one cow, over the tables a
// program names. The organisation's "logo.jpg" (of the working folder) and
// the cow's and her owner's data in the header, one line per
// calving (oldest first) with the insemination that led to it, the pregnancy
// check and the calf, then an empty ruled grid for entries by hand, and the
// organisation's line at the foot of every page. A calving without a check
// date shows the calving date less 230 days, or, as a program asks, only the
// check as entered.
//
//     auto sheet = cattle::productionSheet(session, profile, animal);
//     reportui::runReport(sheet->controller(), sheet->request(), parent);

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace cattle {

// The tables and columns of the sheet (dictionary labels, key and field
// names), filled by each program from its dictionary; no role has a default.
struct ProductionSheetProfile
{
    // The calvings' table, its key by animal and calving date, the animal and
    // the calving date, and the fields of a line: the service's number, day
    // and bull, the pregnancy check's day and finding, the course of the
    // calving, the calf's sex, tattoo and identifier.
    QString calvings;
    QString calvingsKey;
    QByteArray animal, calvingDate;
    QByteArray serviceNumber, serviceDate, serviceBull, checkDate, checkFinding, course, calfSex, calfTattoo,
        calfIdentifier;
    // The owners (code, place and the header's name, address, personal number,
    // holding, account and phone) and the places (code and name).
    QString owners;
    QByteArray ownerCode, ownerPlace, ownerName, ownerAddress, ownerPersonalNumber, ownerHolding, ownerAccount,
        ownerPhone;
    QString places;
    QByteArray placeCode, placeName;
    // The application state's names of the organisation's name, place, address and phones.
    QStringList organisationSettings;
    // The finding printed for a check: "poz" for "+", then "neg" for any other
    // finding, or only for "-" (nothing else printed).
    bool negativeUnlessPositive = true;
    int ruledLines = 22;   // the empty grid's lines
    // The header's layout: the animal's number after "ID:" (else without the
    // label, where the label would stand), the breed's picture and where the
    // class stands after it, and the picture of an insemination's bull.
    bool idLabelled = true;
    QString breedPicture = QStringLiteral("@s19");
    double classX = 164;
    QString bullPicture = QStringLiteral("@s15");
    // Whether the organisation's place stands under its name.
    bool organisationPlaceShown = false;
    // Whether the page footer carries "Strana" and the page number after the organisation's line.
    bool pageNumbered = true;
};

// The animal the sheet is of, as the caller's record holds it.
struct ProductionSheetAnimal
{
    QString id;
    QString name;
    QString tattoo;
    QString breed;
    QString animalClass;
    qint32 born = 0;
    QString sire;
    QString damTattoo;
    QString owner;
};

// The check's finding as printed.
QString sheetFinding(const QString &finding, bool negativeUnlessPositive);
// The organisation's line: the settings without their trailing blanks, joined by ", ", cut to 60 characters.
QString sheetOrganisationLine(const QStringList &settings);

std::unique_ptr<report::ViewReport> productionSheet(data::Session &session, const ProductionSheetProfile &profile,
                                                    const ProductionSheetAnimal &animal);

} // namespace cattle
