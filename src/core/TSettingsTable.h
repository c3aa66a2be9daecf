// The settings kept in Tomary.ini: one line per key, in the order of the
// file. No include guard: each reader of the table defines the macros it needs
// and includes this file (TSettings.h declares the members, TConfiguration.cpp
// reads and writes them, TOptionsModel.cpp lists the ones the dialog edits).
//
//   TOMARY_SETTING(section, key, kind, default, page, range)
//       a member named after its key;
//   TOMARY_SETTING_AS(section, key, member, kind, default, page, range)
//       a member whose name is not its key (a key two sections share, or a
//       key whose name says nothing);
//   TOMARY_IMPORT(key, default)
//       a bool of the IMPORT section, member of TSettings::Import;
//   TOMARY_BY_HAND(section, key)
//       keys written by TConfiguration::writeByHand and read apart by
//       TConfiguration::readFile (GRIDS and RECENT: the whole section).
//
// kind: TSettingKind. default: the value of a new configuration and of a
// missing or unusable key. page: the options dialog's page that edits it
// (TSettingPages), NoPage when none. range: (low, high) of the values kept
// (TSettingRange; outside it the default is taken), () when any value is.
// The dialog's control for a setting is named after its member.

#ifndef TOMARY_SETTING_AS
#define TOMARY_SETTING_AS(section, key, member, kind, def, page, range)
#endif
#ifndef TOMARY_SETTING
// A plain setting's member takes its key's own name, passed twice. A reader that defines only
// TOMARY_SETTING_AS therefore sees every plain setting through that one macro. Each default here
// applies only when the reader left the macro undefined, and the #undef lines at the end let the
// next include start over.
#define TOMARY_SETTING(section, key, kind, def, page, range) TOMARY_SETTING_AS(section, key, key, kind, def, page, range)
#endif
#ifndef TOMARY_IMPORT
// Unless a reader defines its own, an import flag becomes an ordinary Bool setting of section
// IMPORT with no dialog page and no range. Its member is written Import.key so that it reaches the
// nested ImportFields struct. TSettings.h defines both macros itself, so each flag is declared
// once, inside ImportFields, rather than also as a member of TSettings.
#define TOMARY_IMPORT(key, def) TOMARY_SETTING_AS(IMPORT, key, Import.key, Bool, def, NoPage, ())
#endif
#ifndef TOMARY_BY_HAND
// By default the hand-written keys expand to nothing, so only a reader that deals with them apart
// from the table needs to define this macro.
#define TOMARY_BY_HAND(section, key)
#endif

// clang-format off
TOMARY_SETTING(GENERAL, ModeLivre, Bool, true, General, ())
TOMARY_SETTING(GENERAL, ModeAuteur, Bool, true, General, ())
TOMARY_SETTING(GENERAL, ModePret, Bool, true, General, ())
TOMARY_SETTING(GENERAL, ModeEmprunteur, Bool, true, General, ())
TOMARY_SETTING(GENERAL, RatingType, Int, 0, General, (0, 2))
TOMARY_SETTING(GENERAL, CheckIsbnCode, Bool, false, General, ())
TOMARY_SETTING(GENERAL, CheckNumber, Bool, true, General, ())
TOMARY_SETTING(GENERAL, DeployKeywords, Bool, false, General, ())
TOMARY_SETTING(GENERAL, Monaie, Text, QStringLiteral("€"), General, ())

TOMARY_SETTING(DIVERS, ChaineRemplacement, Text, QStringLiteral("--"), Misc, ())
TOMARY_SETTING(DIVERS, RemplacerChampsVides, Bool, false, Misc, ())
TOMARY_BY_HAND(DIVERS, NomComplet)
TOMARY_SETTING(DIVERS, NomPrenom, Bool, true, Misc, ())
TOMARY_SETTING(DIVERS, CasseNom, Int, 0, Misc, (0, 3))
TOMARY_SETTING(DIVERS, CassePrenom, Int, 0, Misc, (0, 3))
TOMARY_SETTING(DIVERS, CasseSurnom, Int, 0, Misc, (0, 3))
TOMARY_SETTING(DIVERS, CasseRole, Int, 0, Misc, (0, 3))
TOMARY_SETTING(DIVERS, FiltreAuteur, Bool, true, Misc, ())
TOMARY_SETTING(DIVERS, FiltreTitre, Bool, true, Misc, ())
TOMARY_SETTING(DIVERS, FiltreCommentaire, Bool, true, Misc, ())
TOMARY_SETTING(DIVERS, KeywordFilter, Bool, true, Misc, ())
TOMARY_SETTING(DIVERS, AllFilter, Bool, false, Misc, ())
TOMARY_SETTING(DIVERS, EditionLivres, Bool, false, Misc, ())
TOMARY_SETTING(DIVERS, CheckUpdates, Bool, true, General, ())
TOMARY_SETTING(DIVERS, DatabaseLauncher, Bool, false, General, ())
TOMARY_SETTING(DIVERS, BackupDatabases, Bool, true, General, ())
TOMARY_SETTING(DIVERS, MainWindowSizeable, Bool, true, Display, ())
TOMARY_SETTING(DIVERS, GroupCounter, Bool, false, Display, ())
TOMARY_SETTING(DIVERS, GroupReduced, Bool, false, Display, ())
TOMARY_SETTING(DIVERS, ShowDetails, Bool, true, Display, ())
TOMARY_SETTING(DIVERS, AlignUnitFields, Bool, false, Display, ())
TOMARY_SETTING(DIVERS, DriveSubstitution, Bool, false, Misc, ())
TOMARY_SETTING(DIVERS, PictureSize, Int, 100, Display, (50, 200))
TOMARY_SETTING(DIVERS, PictureMargin, Int, 4, Display, (0, 15))
TOMARY_SETTING(DIVERS, WebSite, Text, {}, NoPage, ()) // the program's web site, no trailing slash; empty: no update check, no pages

TOMARY_SETTING(GRAPHISMES, AfficherDegrade, Bool, true, Display, ())
TOMARY_SETTING(GRAPHISMES, NoteEtoile, Bool, true, Display, ())
TOMARY_SETTING(GRAPHISMES, ImageOnglet, Bool, true, Display, ())
TOMARY_SETTING(GRAPHISMES, Group, Style, TDisplayStyle::group(), Display, ())
TOMARY_SETTING(GRAPHISMES, RepertImages, Text, {}, Links, ()) // default: the program folder
TOMARY_SETTING(GRAPHISMES, RepertImagesAuteur, Text, {}, Links, ()) // default: the program folder

TOMARY_SETTING(GRADIANT, BookColor, Colour, 0xE1FFE1, Display, ())
TOMARY_SETTING(GRADIANT, BookColorTo, Colour, 0x008000, Display, ())
TOMARY_SETTING(GRADIANT, AuthorColor, Colour, 0xE1E1FF, Display, ())
TOMARY_SETTING(GRADIANT, AuthorColorTo, Colour, 0x0000FF, Display, ())
TOMARY_SETTING(GRADIANT, LoanColor, Colour, 0xFFE1E1, Display, ())
TOMARY_SETTING(GRADIANT, LoanColorTo, Colour, 0xFF0000, Display, ())
TOMARY_SETTING(GRADIANT, BorrowerColor, Colour, 0xFFE1FF, Display, ())
TOMARY_SETTING(GRADIANT, BorrowerColorTo, Colour, 0xFF00FF, Display, ())
TOMARY_SETTING(GRADIANT, SearchColor, Colour, 0xE1FFFF, Display, ())
TOMARY_SETTING(GRADIANT, SearchColorTo, Colour, 0x00FFFF, Display, ())
TOMARY_SETTING(GRADIANT, OtherColor, Colour, 0xFFFFE1, Display, ())
TOMARY_SETTING(GRADIANT, OtherColorTo, Colour, 0x808000, Display, ())
TOMARY_SETTING(GRADIANT, SelectionScheme, Int, 2, Display, (0, 6))
TOMARY_SETTING(GRADIANT, SelectionColor, Colour, TColors::Highlight, Display, ())
TOMARY_SETTING(GRADIANT, TransparentSelect, Bool, false, Display, ())

TOMARY_SETTING(LIENS, FixedFolder, Text, {}, Links, ()) // default: the program folder
TOMARY_SETTING(LIENS, LinksStorage, Int, 0, Links, (0, 1)) // 0 absolute paths, 1 relative to the program folder
TOMARY_SETTING(LIENS, CheckExternalLinks, Bool, true, Links, ())
TOMARY_SETTING(LIENS, NoWarning, Bool, false, Links, ())

TOMARY_SETTING(IMPRESSION, ImprTitre, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, ImprEnTete, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, ImprNbLivres, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, ImprPiedPage, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintVerticalLines, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintHorizontalLines, Bool, false, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintExternalLines, Bool, false, Printing, ())
TOMARY_SETTING(IMPRESSION, ImpressionPortrait, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, TitrePerso, Bool, false, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintMultiPage, Bool, false, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintPreview, Bool, true, Printing, ())
TOMARY_SETTING(IMPRESSION, PrintFontName, Text, QStringLiteral("Arial"), Printing, ())
TOMARY_SETTING(IMPRESSION, PrintFontSize, Int, 12, Printing, (1, 1000))
TOMARY_SETTING(IMPRESSION, ColumnSize, Int, 0, Printing, (0, 500))

TOMARY_SETTING(WEBSERVICES, WebService, Int, 0, WebServices, (0, 6))
TOMARY_SETTING(WEBSERVICES, MainCurrency, Int, 0, WebServices, (0, 6))
TOMARY_SETTING(WEBSERVICES, LastRates, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, DetailedMode, Bool, true, WebServices, ())
TOMARY_SETTING(WEBSERVICES, AutomaticSearch, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ReplaceExistingValues, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, IncludeAuthor, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, DeleteSpaces, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ReplaceExistingFiles, Bool, false, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ProxyServer, Text, {}, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ProxyPort, Text, {}, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ProxyUser, Text, {}, WebServices, ())
TOMARY_SETTING(WEBSERVICES, ProxyPassword, Secret, {}, WebServices, ())
TOMARY_SETTING_AS(WEBSERVICES, HostFR, hostFR, Text, QStringLiteral("https://webservices.amazon.fr"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostUS, hostUS, Text, QStringLiteral("https://webservices.amazon.com"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostUK, hostUK, Text, QStringLiteral("https://webservices.amazon.co.uk"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostCA, hostCA, Text, QStringLiteral("https://webservices.amazon.ca"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostDE, hostDE, Text, QStringLiteral("https://webservices.amazon.de"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostIT, hostIT, Text, QStringLiteral("https://webservices.amazon.it"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, HostES, hostES, Text, QStringLiteral("https://webservices.amazon.es"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagFR, associateTagFR, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagUS, associateTagUS, Text, {}, NoPage, ()) // also JP and CN
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagUK, associateTagUK, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagCA, associateTagCA, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagDE, associateTagDE, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagIT, associateTagIT, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AssociateTagES, associateTagES, Text, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, AccessKeyId, catalogueAccessKey, Secret, {}, NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, SecretKey, catalogueSecretKey, Secret, {}, NoPage, ())
TOMARY_SETTING(WEBSERVICES, RatesAddress, Text, QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml"), NoPage, ())
TOMARY_SETTING(WEBSERVICES, LookupSources, Text, QStringLiteral("bnf,openlibrary,googlebooks,catalogue"), WebServices, ())
TOMARY_SETTING(WEBSERVICES, OpenLibraryAddress, Text, QStringLiteral("https://openlibrary.org"), NoPage, ())
TOMARY_SETTING(WEBSERVICES, OpenLibraryCoversAddress, Text, QStringLiteral("https://covers.openlibrary.org"), NoPage, ())
TOMARY_SETTING(WEBSERVICES, BnfAddress, Text, QStringLiteral("https://catalogue.bnf.fr/api/SRU"), NoPage, ())
TOMARY_SETTING(WEBSERVICES, GoogleBooksAddress, Text, QStringLiteral("https://www.googleapis.com/books/v1"), NoPage, ())
TOMARY_SETTING_AS(WEBSERVICES, GoogleBooksKey, googleBooksKey, Secret, {}, NoPage, ())

TOMARY_SETTING_AS(AUTEUR, CreationAuto, AuthorCreationAuto, Bool, false, Authors, ())
TOMARY_SETTING(AUTEUR, ChampPerso, Text, QStringLiteral("Période"), Authors, ())
TOMARY_SETTING(AUTEUR, IgnoreExistingAuthors, Bool, false, Authors, ())

TOMARY_SETTING(PRET, DureeDefaut, Int, 0, Loans, (0, 36500))
TOMARY_SETTING(PRET, Couleurs, Bool, true, Loans, ())
TOMARY_SETTING(PRET, CouleursLivres, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Monday, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Tuesday, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Wednesday, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Thursday, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Friday, Bool, true, Loans, ())
TOMARY_SETTING(PRET, Saturday, Bool, false, Loans, ())
TOMARY_SETTING(PRET, Sunday, Bool, false, Loans, ())
TOMARY_SETTING(PRET, Holiday, Bool, false, Loans, ())
TOMARY_SETTING(PRET, LoanTo, Bool, true, Loans, ())
TOMARY_SETTING(PRET, DeployLoanWindow, Bool, false, Loans, ())
TOMARY_SETTING(PRET, Reservation, Bool, false, Loans, ())
TOMARY_SETTING(PRET, ExpirationDelay, Int, 0, Loans, (0, 99))
TOMARY_SETTING(PRET, LoanOverdue, Style, TDisplayStyle::flat(0x8080FF), Loans, ())
TOMARY_SETTING(PRET, OldLoan, Style, TDisplayStyle::flat(0xC0C0C0), Loans, ())
TOMARY_SETTING(PRET, BookOverdue, Style, TDisplayStyle::flat(0x8080FF), Loans, ())
TOMARY_SETTING(PRET, BookLoaned, Style, TDisplayStyle::flat(0xFFCA95), Loans, ())
TOMARY_SETTING(PRET, BookReserved, Style, TDisplayStyle::flat(0x77A4FF), Loans, ())

TOMARY_SETTING_AS(EMPRUNTEUR, CreationAuto, BorrowerCreationAuto, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, BorrowerLoanColor, Bool, false, Loans, ())
TOMARY_SETTING(EMPRUNTEUR, LoanLimit, Int, 0, Borrowers, (0, 1000000))
TOMARY_SETTING(EMPRUNTEUR, ReminderEmails, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, DelayBeforeReminder, Int, 1, Borrowers, (1, 99))
TOMARY_SETTING(EMPRUNTEUR, MultipleReminder, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, DelayMultipleReminder, Int, 7, Borrowers, (7, 99))
TOMARY_SETTING(EMPRUNTEUR, AutomaticReminder, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderSummary, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderSimpleTitle, Text, QStringLiteral("Restitution d'un livre en prêt"), Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderSimpleBody, Lines, defaultSimpleBody(), Borrowers, (0, 1000))
TOMARY_SETTING(EMPRUNTEUR, ReminderMultipleTitle, Text, QStringLiteral("Restitution de livres en prêt"), Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderMultipleBody, Lines, defaultMultipleBody(), Borrowers, (0, 1000))
TOMARY_SETTING(EMPRUNTEUR, ReminderServer, Text, {}, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderPort, Text, QStringLiteral("25"), Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderUser, Text, {}, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderPassword, Secret, {}, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderUseTLS, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderName, Text, {}, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderEmail, Text, {}, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, ReminderCopy, Bool, false, Borrowers, ())
TOMARY_SETTING(EMPRUNTEUR, SharedDatabase, Text, {}, Borrowers, ())

TOMARY_SETTING(LANGUAGE, Language, Text, {}, Language, ())

TOMARY_SETTING(INTERNE, NomBaseLivres, Text, {}, NoPage, ())
TOMARY_SETTING(INTERNE, DureeUtilisation, Number, 0.0, NoPage, (0, TSettingRange::unbounded)) // days of use
TOMARY_SETTING(INTERNE, SearchByCode, Bool, false, NoPage, ())
TOMARY_SETTING(INTERNE, ForceIeHttpMethod, Bool, false, NoPage, ())
TOMARY_SETTING_AS(INTERNE, JaptxzzwoBkflwc, SignCatalogueRequests, Bool, true, NoPage, ())
TOMARY_SETTING(INTERNE, FilterLogicalOperator, Bool, true, NoPage, ()) // true: AND
TOMARY_SETTING(INTERNE, FixDoubloonId, Bool, false, NoPage, ())

TOMARY_SETTING(PICTUREGRID, BooksPictureGrid, Bool, false, NoPage, ())
TOMARY_SETTING(PICTUREGRID, AuthorsPictureGrid, Bool, false, NoPage, ())
TOMARY_SETTING(PICTUREGRID, BooksSearchPictureGrid, Bool, false, NoPage, ())

// QRect coordinates (right and bottom included). Their defaults are the
// current geometry of the windows: set these members to it before load(),
// which then keeps every coordinate the file does not give.
TOMARY_SETTING(RECT, Maximized, Bool, false, NoPage, ())
TOMARY_SETTING(RECT, MainRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, BookSplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, AuthorSplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, Author2SplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, LoanSplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, BorrowerSplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, Borrower2SplitRect, Rect, {}, NoPage, (-1000000, 1000000))
TOMARY_SETTING(RECT, BookSearchSplitRect, Rect, {}, NoPage, (-1000000, 1000000))

TOMARY_BY_HAND(GRIDS, Layouts)

TOMARY_BY_HAND(RECENT, Database)

TOMARY_IMPORT(Cycle, true)
TOMARY_IMPORT(Volume, true)
TOMARY_IMPORT(Format, true)
TOMARY_IMPORT(Dimensions, true)
TOMARY_IMPORT(Weight, true)
TOMARY_IMPORT(ISBNCode, true)
TOMARY_IMPORT(PublisherYear, true)
TOMARY_IMPORT(Publisher, true)
TOMARY_IMPORT(NbPages, true)
TOMARY_IMPORT(Cost, true)
TOMARY_IMPORT(Links, true)
TOMARY_IMPORT(Comments, true)
TOMARY_IMPORT(Pictures, true)
TOMARY_IMPORT(EANCode, false)

TOMARY_SETTING(LOCK, LockBookDatabase, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockAuthorDatabase, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockLoanDatabase, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockBorrowerDatabase, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockPrint, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockImportExport, Bool, false, NoPage, ())
TOMARY_SETTING(LOCK, LockOptions, Bool, false, NoPage, ())
TOMARY_BY_HAND(LOCK, LockPassword)
TOMARY_SETTING(LOCK, LockAutomaticLock, Bool, true, NoPage, ())
TOMARY_SETTING(LOCK, LockActive, Bool, false, NoPage, ())

// clang-format on

#undef TOMARY_SETTING_AS
#undef TOMARY_SETTING
#undef TOMARY_IMPORT
#undef TOMARY_BY_HAND
