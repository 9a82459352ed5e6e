#pragma once
// What a program's finance differs in: the labels of its tables, what the
// invoice's VAT field holds, the VAT rates its prints name, the date from which
// its invoices carry the new title, and the parts it has (ledger card, QR slip)
// with the words of its slips.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace common {

struct FinanceProfile
{
    // Dictionary labels of the finance tables (Goveda keeps them under other names).
    QString invoices = QStringLiteral("Fakture");
    QString lines = QStringLiteral("StavkeF");
    QString services = QStringLiteral("Usluge");
    QString postings = QStringLiteral("FPromene");
    QString owners = QStringLiteral("VLASNICI");
    QString orders = QStringLiteral("FNalog");
    QString slipOrders = QStringLiteral("NUPLAT");
    QString slips = QStringLiteral("STUPLAT");
    QString places = QStringLiteral("MESTA");
    QString balances = QStringLiteral("FStanja");
    // The animals the slips count per owner (the program's table and columns;
    // `young` 1 or another non-zero flag: a young animal), and the owners'
    // column that says they keep the program's animals (non-zero).
    struct Animals
    {
        QString table, owner, young, status;
    } animals;
    QString culledStatus;
    // A day column of the animals whose non-zero value marks an animal that
    // no longer counts (a culling date); when named, it stands for
    // `animals.status` and `culledStatus`.
    QString culledDay;
    QString ownerKeepsAnimals;
    // The program keeps no young animals: `animals.young` stays empty, the
    // slips count every animal as grown and an order's young flag is not read.
    bool noYoungAnimals = false;
    // Every active owner is charged for the animals he has, whatever the
    // owners' columns say (`ownerKeepsAnimals` then stays empty).
    bool everyActiveOwnerCharged = false;
    // The invoice's VAT field holds the net total instead of the VAT total.
    bool vatFieldHoldsNet = false;
    // The invoice list's query titles of the total and of the VAT field.
    QString invoiceQueryTotalTitle = QStringLiteral("IZNOS");
    QString invoiceQueryVatTitle = QStringLiteral("IZNOS SA PDVom");
    // The VAT labels the invoice print names, one under the other, each with
    // its rate's base and VAT (the rates no label names on lines of their own
    // under them). The print of a range of invoices names `rangeVatRates` when
    // they are given.
    QList<int> vatRates{10, 20};
    QList<int> rangeVatRates;
    // The invoice prints give one VAT total, the invoice's whole VAT beside the
    // last of the labels and no amount beside the others.
    bool wholeVatOnLastLabel = false;
    // The full page's lines stand in a ruled table: its title row and each line
    // 6 mm high, a rule between the columns and one under each line.
    bool ruledInvoiceLines = false;
    // How the prints of one invoice and of a range lay out their page.
    // Compact: the organisation's lines close under each other, the title in
    // 12 points, the foot at the bottom margin. FullPage: the head 95 mm high
    // from (6, 6), the lines from 101 mm, the foot 31 mm high at 242 mm, the
    // title in 16 points; an invoice whose title follows its date has the title
    // at (1, 63) with the warning above, the range (and an invoice of one
    // title) "FAKTURA:" at (10, 65) under the logo, "logo.jpg" of the working
    // folder when there is one.
    enum class InvoiceLayout { Compact, FullPage };
    InvoiceLayout invoiceLayout = InvoiceLayout::Compact;
    // "Do fakture" of the batch print the first time the program asks it.
    qint32 invoiceRangeFirstTo = 999999;
    // Day number from which invoices print the new title; 0: one title always.
    qint32 titleSwitchDay = 0;
    bool ledgerCard = true;
    // The ledger card's totals stand as debit, credit, then "Saldo:"; false:
    // "Saldo:" first.
    bool cardBalanceLast = false;
    bool qrSlip = false;
    // Invoices are posted as their owners' debits ("KNJIŽENJE" and the posted
    // mark of the invoices' list); false: a program that keeps no postings.
    bool invoicePostings = true;
    // The invoices' list prints the period's invoices ("&SPISAK FAKTURA").
    bool invoiceListPrint = true;
    // The period's list of invoices prints each invoice's amounts before its
    // buyer ("Iznos", "Iznos PDVa", "Kupac"); false: the buyer first.
    bool invoiceListAmountsBeforeBuyer = false;
    // The invoices' list: its pop-up menu's entries by their action names
    // ("lines", "printInvoice", ...; empty: as the buttons stand), and the tab
    // chosen kept in the INI file.
    QStringList invoiceMenuOrder;
    // The invoices' list: its buttons (and so their Tab order) by their action
    // names; the names not given follow in their own order. Empty: the invoice's
    // print, its lines, the invoice with its slip, the posting, the batch, the list.
    QStringList invoiceButtonOrder;
    // The same for an order's slips' list ("slips", "slipsA4", "invoices", "invoice", "list", "posting").
    QStringList slipMenuOrder;
    // Where the foot of an order's list of charges ("Strana" and the page
    // number) starts, mm from the sheet's top; 0: 8 mm above the bottom margin.
    double slipListFooterTop = 0;
    // The list of charges as a ruled table: its heads over columns ruled
    // apart at 14, 26, 74, 135, 154 and 171 mm, each line ruled there and at
    // both edges, the amounts and sums right-aligned in the last column, and
    // each line numbered by its slip's own number (`RBR`, its invoice's).
    bool slipListRuled = false;
    // The posting form's field history is called by the numeric keypad's plus
    // key too (the owner code, date, text, debit and credit), as by Ctrl+H.
    bool postingHistoryOnKeypadPlus = false;
    bool invoiceListKeepsOrder = false;
    // The balances' debtor row is red also as the selected row's bar.
    bool debtorSelectionRed = false;
    // Typing on the balances' name tab moves to the first name at or after
    // the text; otherwise it narrows the list to the names that hold it.
    bool balancesNameTypedAhead = false;
    // The balances' print "ISPIS" is disabled while the list shows no row.
    bool balancesPrintNeedsRows = false;
    // The balances' print "ISPIS" is an entry of the list's pop-up menu too.
    bool balancesPrintInMenu = true;
    // The balances' list keeps the tab chosen in the INI file ("SortOrder").
    bool balancesKeepOrder = false;
    // An invoice's lines' list prints its invoice ("ISPIS", IspisFakture).
    bool invoiceLinesPrint = false;
    // Invoice numbers are typed, never given: a new invoice without one is
    // refused, one that exists by the key's duplicate refusal.
    bool typedInvoiceNumbers = false;
    // An invoice line of quantity 0 is refused when saved; false: it is saved
    // with its amounts 0 (and a negative quantity with negative amounts).
    bool zeroQuantityLinesRefused = true;
    // A new line takes its prices each time the lookup button is used, from
    // the service its code then names, the list closed without a choice too;
    // false: only a service chosen from the list prices it.
    bool linePricedAfterEveryLookup = false;
    // The orders and their lines, the ledger card and the slip orders with
    // their slips show no View, Insert, Change, Delete or Help: the list's keys
    // and the frame's toolbar insert, change, delete and view; their forms show
    // OK and Cancel alone.
    bool postingWindowsKeysOnly = false;
    // Head count and purpose words of the slips ("krava", "junica").
    QString adultWord;
    QString youngWord;
    // The purpose line's words when they are not the head-count words of the
    // slip's form; empty: the head-count words.
    QString purposeAdultWord;
    QString purposeYoungWord;
    // The pictures of the head counts on the slips list and form, and of the
    // list's amount.
    QString slipCountPicture = QStringLiteral("@n5");
    QString slipListAmountPicture = QStringLiteral("@n-14.2b");
    // The amount's picture on the slip's form: ten digits and two decimals,
    // never below zero, unless the program gives its own.
    QString slipFormAmountPicture = QStringLiteral("@n13.2b");
    // The pictures of the slips' list's totals, the counts and the amount (empty: the bare numbers).
    QString slipTotalsCountPicture;
    QString slipTotalsAmountPicture;
    // The totals after "Ukupno:" on the slips' list under their captions (the
    // head-count words and "RSD:"); false: their values alone.
    bool slipTotalsCaptioned = true;
    // The points of the slips on their forms and on plain paper, and of the
    // payee's account on the pre-printed form; 0: the report's own.
    double slipPoints = 0;
    double slipAccountPoints = 0;
    // The PDF document information of the slips' prints (the slips, their
    // invoices, the invoice with its slip): subject and producer, creator;
    // the order's list of charges names itself as subject and producer, with
    // `listCreator`. Empty: the program's own (the procedure's name).
    struct SlipDocuments
    {
        QString subject, creator, listCreator;
    } slipDocuments;
    // The picker a card line's unknown owner code opens; empty: the code is
    // refused without one.
    QString cardOwnerPicker;
    // The pictures of the personal number, holding and tax number columns of
    // the owners' list the ledger cards open from ("@N013": thirteen digits
    // with their leading zeros).
    struct CardOwnerPictures
    {
        QString jmbg = QStringLiteral("@s13");
        QString bpg = QStringLiteral("@s12");
        QString pib = QStringLiteral("@s13");
    } cardOwnerPictures;
    // The period dialog the balances and the invoice lists ask first.
    QString periodDialog = QStringLiteral("OdrediPeriod");
    // A balance letter that could not be made is told in a message.
    bool reportFailedLetters = false;
    // The markers as the letters' help (ObjasniPismo1) shows them, where the
    // program's merge spells them otherwise than the help's capitals (a
    // case-sensitive merge: balanceMarkerSpellings()); empty: as the help has them.
    QStringList letterMarkerSpellings;
    // The invoice with its slip (FakturaUplatnica) is titled an invoice: "FAKTURA",
    // the invoice's text under "BROJ FI:", the dates of issue and of supply, and
    // the slip's purpose "Uplata po fakturi br." with the number. Otherwise a
    // proforma.
    bool invoiceWithSlipIsInvoice = false;
    // The amounts of the invoice with its slip carry a point between
    // thousands ("1.970,00"); otherwise a decimal comma alone ("1970,00").
    bool invoiceWithSlipGroupsThousands = false;
    // The same for the slips of a charge order and their invoices (the list
    // of the order's charges keeps its own pictures).
    bool slipAmountsGroupThousands = false;
    // The points of the titles of the invoice with its slip and of the slips'
    // invoices ("FAKTURA", "PROFAKTURA" and their numbers, the proforma's "OVO
    // NIJE FISKALNI RAČUN").
    double invoiceWithSlipTitlePoints = 12;
    // The top (mm in the page header) of "BROJ FI:" on the slips' invoices,
    // the line to write the number on 4 mm below it.
    double slipInvoiceFiTop = 67;
    // A slip corrected by hand to no heads keeps its unit price; otherwise the
    // price becomes 0.
    bool headlessSlipKeepsPrice = false;
    // How the invoice prints write the invoice's number: its digits on the
    // invoices and on the invoice with its slip (its purpose and reference
    // too), and what follows it ("/1").
    int invoiceNumberDigits = 7;
    int slipInvoiceNumberDigits = 7;
    QString invoiceNumberSuffix;
    // Where the buyer's block of the invoices starts (mm).
    double invoiceBuyerX = 110;
    // The close invoice prints (one invoice and a range) carry "logo.jpg" of
    // the working folder beside the organisation's name, nothing where the
    // folder has none.
    bool invoiceLogoBesideSeller = false;
    // The buyer's holding as "BPG:" and twelve digits (blank when none), and no
    // registration numbers (the organisation's "MATIČNI BROJ:", a firm
    // buyer's); otherwise both stand, the holding as typed.
    bool paddedHoldingNumber = false;
};

} // namespace common
