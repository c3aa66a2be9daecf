<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Sélectionner le répertoire des bases fixes</source>
        <translation>Select the folder of the fixed databases</translation>
    </message>
    <message>
        <source>Sélectionner le répertoire de recherche des images de la base des auteurs</source>
        <translation>Select the folder where the pictures of the author database are looked for</translation>
    </message>
    <message>
        <source>Sélectionner le répertoire de recherche des images de la base des livres</source>
        <translation>Select the folder where the pictures of the book database are looked for</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>A propos de Tomary</source>
        <translation>About Tomary</translation>
    </message>
    <message>
        <source>Tomary</source>
        <translation>Tomary</translation>
    </message>
    <message>
        <source>Gestionnaire de bibliothèque personnelle</source>
        <translation>Personal library manager</translation>
    </message>
    <message>
        <source>4.3b</source>
        <translation>4.3b</translation>
    </message>
    <message>
        <source>24/10/2017</source>
        <translation>24/10/2017</translation>
    </message>
    <message>
        <source>Conçu et développé par l&apos;équipe de Tomary.
Construit avec Qt 6 et QtKeychain.
Les fichiers de vos bases restent les vôtres : texte, sur votre disque.</source>
        <translation>Designed and developed by the Tomary team.
Built with Qt 6 and QtKeychain.
The files of your databases stay yours: text, on your disk.</translation>
    </message>
</context>
<context>
    <name>TAmazonAnswer</name>
    <message>
        <source>Le service refuse des demandes trop rapprochées ; réessayez dans un moment.</source>
        <translation>The service refuses requests too close together; try again in a moment.</translation>
    </message>
    <message>
        <source>Le service refuse la signature de la demande : vérifiez la clé secrète du service.</source>
        <translation>The service refuses the request&apos;s signature: check the service&apos;s secret key.</translation>
    </message>
    <message>
        <source>Le service refuse une demande périmée : vérifiez la date et l&apos;heure de l&apos;ordinateur.</source>
        <translation>The service refuses an expired request: check the computer&apos;s date and time.</translation>
    </message>
    <message>
        <source>Le service ne connaît pas cette clé d&apos;accès : vérifiez les clés du service.</source>
        <translation>The service does not know this access key: check the service keys.</translation>
    </message>
    <message>
        <source>Aucun livre ne correspond à cette recherche.</source>
        <translation>No book matches this search.</translation>
    </message>
    <message>
        <source>Le service refuse une valeur de la demande : %1</source>
        <translation>The service refuses a value of the request: %1</translation>
    </message>
    <message>
        <source>Le service a rencontré une erreur interne ; réessayez plus tard.</source>
        <translation>The service met an internal error; try again later.</translation>
    </message>
    <message>
        <source>Le service signale une erreur (%1) : %2</source>
        <translation>The service reports an error (%1): %2</translation>
    </message>
</context>
<context>
    <name>TAmazonCurrency</name>
    <message>
        <source>taux par défaut</source>
        <translation>default rates</translation>
    </message>
    <message>
        <source>taux BCE du %1</source>
        <translation>ECB rates of %1</translation>
    </message>
</context>
<context>
    <name>TAmazonWebService</name>
    <message>
        <source>Les clés du service ne sont pas renseignées : saisissez-les dans les options (Services Web, « Clés du service »).</source>
        <translation>The service keys are not filled in: type them in the options (Web services, &quot;Service keys&quot;).</translation>
    </message>
    <message>
        <source>L&apos;adresse du service doit être de la forme https://hôte : %1</source>
        <translation>The service address must have the form https://host: %1</translation>
    </message>
    <message>
        <source>Le service a répondu par l&apos;erreur HTTP %1.</source>
        <translation>The service answered with HTTP error %1.</translation>
    </message>
    <message>
        <source>Incorrect XML file received</source>
        <translation>Incorrect XML file received</translation>
    </message>
    <message>
        <source>Problem on XML file received</source>
        <translation>Problem on XML file received</translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation>Search cancelled.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Une autre instance de Tomary  a été détectée.
Il est préférable de l&apos;utiliser.</source>
        <translation>Another instance of Tomary was found.
It is better to use it.</translation>
    </message>
    <message>
        <source>Tomary ne peut s&apos;exécuter qu&apos;en mode 800x600. Désolé.</source>
        <translation>Tomary can only run in 800x600 mode. Sorry.</translation>
    </message>
</context>
<context>
    <name>TAuthor</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
</context>
<context>
    <name>TAuthorEditor</name>
    <message>
        <source>Ajout d&apos;un nouvel auteur</source>
        <translation>Adding a new author</translation>
    </message>
    <message>
        <source>Modification des auteurs</source>
        <translation>Editing the authors</translation>
    </message>
    <message>
        <source>Modification de l&apos;auteur</source>
        <translation>Editing the author</translation>
    </message>
    <message>
        <source>Le format de la date de naissance est incorrect (%1).</source>
        <translation>The format of the date of birth is wrong (%1).</translation>
    </message>
    <message>
        <source>La format de la date du décès est incorrect (%1).</source>
        <translation>The format of the date of death is wrong (%1).</translation>
    </message>
    <message>
        <source>La date du décès est antérieure à celle de naissance.</source>
        <translation>The date of death is before the date of birth.</translation>
    </message>
    <message>
        <source>La date de naissance est dans le futur.</source>
        <translation>The date of birth is in the future.</translation>
    </message>
    <message>
        <source>La date du décès est dans le futur.</source>
        <translation>The date of death is in the future.</translation>
    </message>
</context>
<context>
    <name>TAuthorFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier d&apos;auteurs valide.</source>
        <translation>The file %1 is not a valid author file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des auteurs</source>
        <translation>Opening the author database</translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (auteur no %2).</source>
        <translation>The file %1 is corrupted (author no. %2).</translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu de l&apos;auteur no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation>The file %1 is incomplete: it stops in the middle of author no. %2, kept as far as it could be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 auteur(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation>The file %1 holds %3 more author(s) than the %2 its header announces: they were read too.</translation>
    </message>
    <message>
        <source>Bilan concernant la base des auteurs :<byte value="xd"/>
</source>
        <translation>Summary of the author database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation>Do you want to see the broken links in question in the database now?</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des auteurs</source>
        <translation>Saving the author database</translation>
    </message>
    <message>
        <source>l&apos;auteur « %1 »</source>
        <translation>the author &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TAuthorForm</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>⇅</source>
        <translation>⇅</translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom</source>
        <translation>Swaps the last name and the first name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TBackup</name>
    <message>
        <source>Ce répertoire contient une sauvegarde des base de données utilisées par %1
Il a été créé le %2 après l&apos;utilisation de la fonction de sauvegarde du logiciel</source>
        <translation>This folder contains a backup of the databases used by %1
It was created on %2 with the program&apos;s backup function</translation>
    </message>
    <message>
        <source>ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation>WARNING: if you use several databases in different folders,
some of them may not have been copied.
If so, you are strongly advised to make a backup copy of them.</translation>
    </message>
    <message>
        <source>De plus, seules les images présentes dans les répertoires de stockage par défaut des images
ont été copiées. Si certaines de vos bases ont des entrées pointant vers d&apos;autres
emplacements, il est fortement recommandé de faire une copie de sauvegarde des images concernées.</source>
        <translation>Moreover, only the pictures in the default picture folders
were copied. If some of your databases have entries pointing to other
locations, you are strongly advised to make a backup copy of those pictures.</translation>
    </message>
    <message>
        <source>En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode
la plus sûre est de le faire dans leur dossier d&apos;origine. Vous le trouverez dans cette liste :</source>
        <translation>If all or part of the items saved this way must be restored, the safest way
is to do it in their original folder. You will find it in this list:</translation>
    </message>
    <message>
        <source>CopyFile error (%1)</source>
        <translation>CopyFile error (%1)</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>La sauvegarde des bases de données a été interrompue suite à l&apos;erreur suivante :
%1</source>
        <translation>The backup of the databases was interrupted by the following error:
%1</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 contient des fichiers à sauvegarder.</source>
        <translation>The backup folder %1 holds files to back up.</translation>
    </message>
    <message>
        <source>ForceDirectories error (%1)</source>
        <translation>ForceDirectories error (%1)</translation>
    </message>
    <message>
        <source>Impossible de remplacer le dossier %1</source>
        <translation>Cannot replace the folder %1</translation>
    </message>
    <message>
        <source>L&apos;opération de sauvegarde est terminée. Elle a permis de copier %1 bases de données dans le répertoire suivant : 
%2</source>
        <translation>The backup is finished. It copied %1 databases to the following folder: 
%2</translation>
    </message>
    <message>
        <source>%1 : manquant</source>
        <translation>%1: missing</translation>
    </message>
    <message>
        <source>%1 : altéré</source>
        <translation>%1: damaged</translation>
    </message>
</context>
<context>
    <name>TBackupForm</name>
    <message>
        <source>Sauvegarder les bases de données</source>
        <translation>Back up the databases</translation>
    </message>
    <message>
        <source>Dossier de sauvegarde</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Sauvegarder également les images des répertoires de stockage par défaut</source>
        <translation>Back up the pictures of the default picture folders too</translation>
    </message>
    <message>
        <source>Sauvegarder également la configuration du logiciel</source>
        <translation>Back up the program&apos;s configuration too</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sélectionner le dossier  de sauvegarde des bases de données</source>
        <translation>Select the backup folder of the databases</translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde n&apos;est pas vide. Souhaitez-vous continuer ?
ATTENTION : Tout le contenu de ce dossier sera irrémédiablement effacé</source>
        <translation>The backup folder is not empty. Do you want to go on?
WARNING: all the content of this folder will be erased for good</translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde est impossible. Opération annulée.</source>
        <translation>The backup folder cannot be created. Operation cancelled.</translation>
    </message>
    <message>
        <source>Le dossier %1 contient des bases de données ou la configuration à sauvegarder. Choisissez un autre dossier de sauvegarde.</source>
        <translation>The folder %1 holds databases or the configuration to back up. Choose another backup folder.</translation>
    </message>
</context>
<context>
    <name>TBnfSource</name>
    <message>
        <source>Le catalogue de la BnF a refusé la recherche : %1</source>
        <translation>The BnF catalogue refused the search: %1</translation>
    </message>
    <message>
        <source>L&apos;adresse du catalogue de la BnF doit être de la forme https://hôte : %1</source>
        <translation>The BnF catalogue address must have the form https://host: %1</translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation>Type an ISBN or EAN code.</translation>
    </message>
    <message>
        <source>Identifiant BnF inconnu : %1</source>
        <translation>Unknown BnF identifier: %1</translation>
    </message>
</context>
<context>
    <name>TBook</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation>Place of publication</translation>
    </message>
    <message>
        <source>Cycle + Tome</source>
        <translation>Series + Volume</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Currency of the price</translation>
    </message>
    <message>
        <source>Prix + Monnaie</source>
        <translation>Price + Currency</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Currency of the value</translation>
    </message>
    <message>
        <source>Cote + Monnaie</source>
        <translation>Value + Currency</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Futur emprunteur</source>
        <translation>Future borrower</translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation>Name of the future borrower</translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation>First name of the future borrower</translation>
    </message>
    <message>
        <source>Un des livres a été réservé</source>
        <translation>One of the books was reserved</translation>
    </message>
    <message>
        <source>Certains des livres ont été réservés</source>
        <translation>Some of the books were reserved</translation>
    </message>
    <message>
        <source>Le livre a été réservé</source>
        <translation>The book was reserved</translation>
    </message>
    <message>
        <source>Les livres ont été réservés</source>
        <translation>The books were reserved</translation>
    </message>
    <message>
        <source> par %1</source>
        <translation> by %1</translation>
    </message>
    <message>
        <source> le %1</source>
        <translation> on %1</translation>
    </message>
</context>
<context>
    <name>TBookEditor</name>
    <message>
        <source>Ajout d&apos;un nouveau livre</source>
        <translation>Adding a new book</translation>
    </message>
    <message>
        <source>Duplication du livre</source>
        <translation>Duplicating the book</translation>
    </message>
    <message>
        <source>Modification des livres</source>
        <translation>Editing the books</translation>
    </message>
    <message>
        <source>Modification du livre</source>
        <translation>Editing the book</translation>
    </message>
    <message>
        <source>Le format de la date d&apos;achat est incorrect (%1).</source>
        <translation>The format of the purchase date is wrong (%1).</translation>
    </message>
    <message>
        <source>Un autre livre (%1/%2) est déjà associé au numéro &apos;%3&apos;. Voulez-vous vraiment mettre à jour la base ?</source>
        <translation>Another book (%1/%2) already has the number &apos;%3&apos;. Do you really want to update the database?</translation>
    </message>
    <message>
        <source>Souhaitez-vous dupliquer %1 entrées de la base des livres ?
Remarque : Si vous ne sélectionnez qu&apos;une seule entrée de la base, vous pourrez la modifier pendant sa duplication.</source>
        <translation>Do you want to duplicate %1 entries of the book database?
Note: if you select only one entry of the database, you can edit it while it is duplicated.</translation>
    </message>
</context>
<context>
    <name>TBookFieldRules</name>
    <message>
        <source>Le fichier des livres ne peut pas conserver « %1 » : le texte sera enregistré sous la forme « %2 ».</source>
        <translation>The book file cannot keep &quot;%1&quot;: the text will be saved as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Ce livre est peut-être déjà dans la base : « %1 ».</source>
        <translation>This book may already be in the database: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ce livre est peut-être déjà dans la base : « %1 » de %2.</source>
        <translation>This book may already be in the database: &quot;%1&quot; by %2.</translation>
    </message>
</context>
<context>
    <name>TBookFile</name>
    <message>
        <source>Le répertoire de recherche des images (%1) associé à la base de livres en cours d&apos;ouverture est introuvable.<byte value="xd"/>
Voulez-vous indiquer maintenant son nouvel emplacement ?<byte value="xd"/>
 - Cliquez sur Oui pour choisir un nouveau répertoire.<byte value="xd"/>
 - Cliquer sur Non pour utiliser l&apos;emplacement par défaut (%2).<byte value="xd"/>
 - Cliquez sur Annuler pour poursuivre le chargement de la base</source>
        <translation>The picture folder (%1) of the book database being opened cannot be found.<byte value="xd"/>
Do you want to give its new location now?<byte value="xd"/>
 - Click Yes to choose a new folder.<byte value="xd"/>
 - Click No to use the default location (%2).<byte value="xd"/>
 - Click Cancel to go on loading the database</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %1 :</source>
        <translation>Give the new location where the pictures of the %1 are looked for:</translation>
    </message>
    <message>
        <source>livres</source>
        <translation>books</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation>The folder must be on the same drive as the program for the link to be stored as relative</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de livres valide.</source>
        <translation>The file %1 is not a valid book file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des livres</source>
        <translation>Opening the book database</translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (livre no %2).</source>
        <translation>The file %1 is corrupted (book no. %2).</translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du livre no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation>The file %1 is incomplete: it stops in the middle of book no. %2, kept as far as it could be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 livre(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation>The file %1 holds %3 more book(s) than the %2 its header announces: they were read too.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe plus. Chargement impossible.</source>
        <translation>The file %1 no longer exists. Cannot load it.</translation>
    </message>
    <message>
        <source>Souhaitez-vous déplacer les valeurs du champ &apos;Numéro&apos; vers le nouveau champ &apos;Code&apos; destiné au stockage des codes EAN ou ISBN ?</source>
        <translation>Do you want to move the values of the &apos;Number&apos; field to the new &apos;Code&apos; field meant for EAN or ISBN codes?</translation>
    </message>
    <message>
        <source>Cette base de livre contient les auteurs sous la forme d&apos;un champ unique. Voulez-vous que Tomary tente de séparer le nom et le prénom de chacun (recommandé uniquement s&apos;ils ont été saisis sous la forme &quot;NOM Prénom&quot;)</source>
        <translation>This book database holds the authors as a single field. Do you want Tomary to try to split the last name and the first name of each one (recommended only if they were typed as &quot;LASTNAME First name&quot;)</translation>
    </message>
    <message>
        <source>Si le résultat n&apos;est pas satisfaisant, pensez à utiliser l&apos;option &quot;Quitter sans sauver&quot; pour conserver votre base de livre inchangée.</source>
        <translation>If the result is not satisfying, remember to use the &quot;Quit without saving&quot; option to keep your book database unchanged.</translation>
    </message>
    <message>
        <source>Bilan concernant la base des livres :<byte value="xd"/>
</source>
        <translation>Summary of the book database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation>Do you want to see the broken links in question in the database now?</translation>
    </message>
    <message>
        <source>La base des livres que vous vous apprêtez à mettre à jour contient plus d&apos;entrées (%1) que la base courante en mémoire (%2).<byte value="xd"/>
Voulez-vous vraiment continuer ?</source>
        <translation>The book database you are about to update holds more entries (%1) than the current database in memory (%2).<byte value="xd"/>
Do you really want to go on?</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des livres</source>
        <translation>Saving the book database</translation>
    </message>
    <message>
        <source>le livre « %1 »</source>
        <translation>the book &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TBookReport</name>
    <message>
        <source>Liens :</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Commentaire :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Résumé :</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
</context>
<context>
    <name>TBookTransfer</name>
    <message>
        <source>Le transfert n&apos;a pas eu lieu : les deux bases de livres sont restées inchangées.</source>
        <translation>The transfer did not take place: both book databases stayed unchanged.</translation>
    </message>
    <message>
        <source>Transfert du livre</source>
        <translation>Transferring the book</translation>
    </message>
    <message>
        <source>Transfert des livres</source>
        <translation>Transferring the books</translation>
    </message>
    <message>
        <source>Merci de sélectionner la base de destination avant de continuer</source>
        <translation>Please select the destination database before going on</translation>
    </message>
    <message>
        <source>Vous ne pouvez effectuer un transfert vers la base courante</source>
        <translation>You cannot transfer to the current database</translation>
    </message>
    <message>
        <source>Livres déplacés : %1</source>
        <translation>Books moved: %1</translation>
    </message>
    <message>
        <source>Livres copiés : %1</source>
        <translation>Books copied: %1</translation>
    </message>
    <message>
        <source>Prêts transférés : %1</source>
        <translation>Loans transferred: %1</translation>
    </message>
    <message>
        <source>Images copiées : %1, supprimées : %2</source>
        <translation>Pictures copied: %1, deleted: %2</translation>
    </message>
    <message>
        <source>Nouveaux identifiants : %1</source>
        <translation>New identifiers: %1</translation>
    </message>
    <message>
        <source>La base de destination %1 est introuvable : aucun livre n&apos;a été transféré.</source>
        <translation>The destination database %1 cannot be found: no book was transferred.</translation>
    </message>
    <message>
        <source>La base de destination %1 n&apos;a pas pu être lue entièrement : aucun livre n&apos;a été transféré.</source>
        <translation>The destination database %1 could not be read completely: no book was transferred.</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation>Transfer</translation>
    </message>
</context>
<context>
    <name>TBorrower</name>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>TBorrowerCollection</name>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1 sur l&apos;ordinateur %2 depuis %3 jour(s). Souhaitez-vous tout de même modifier cette base (avec le risque de perte de données que cela suppose) ?</source>
        <translation>The borrower database is currently used by %1 on the computer %2 for %3 day(s). Do you still want to change this database (with the risk of losing data this implies)?</translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1 sur l&apos;ordinateur %2. Opération impossible.</source>
        <translation>The borrower database is currently used by %1 on the computer %2. Operation impossible.</translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1. Si vous souhaitez la modifier, fermez tout d&apos;abord ce logiciel.</source>
        <translation>The borrower database is currently used by %1. If you want to change it, close that program first.</translation>
    </message>
</context>
<context>
    <name>TBorrowerEditor</name>
    <message>
        <source>Ajout d&apos;un nouvel emprunteur</source>
        <translation>Adding a new borrower</translation>
    </message>
    <message>
        <source>Modification des emprunteurs</source>
        <translation>Editing the borrowers</translation>
    </message>
    <message>
        <source>Modification de l&apos;emprunteur</source>
        <translation>Editing the borrower</translation>
    </message>
</context>
<context>
    <name>TBorrowerFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier d&apos;emprunteurs valide.</source>
        <translation>The file %1 is not a valid borrower file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des emprunteurs</source>
        <translation>Opening the borrower database</translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (emprunteur no %2).</source>
        <translation>The file %1 is corrupted (borrower no. %2).</translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu de l&apos;emprunteur no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation>The file %1 is incomplete: it stops in the middle of borrower no. %2, kept as far as it could be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 emprunteur(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation>The file %1 holds %3 more borrower(s) than the %2 its header announces: they were read too.</translation>
    </message>
    <message>
        <source>Vous avez choisi dans les options du logiciel d&apos;utiliser la base des emprunteurs d&apos;un autre logiciel de la trilogie (%1) mais elle est trop ancienne pour être utilisée.<byte value="xd"/>
Cette option a donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre logiciel.</source>
        <translation>You chose in the program&apos;s options to use the borrower database of another program of the trilogy (%1), but it is too old to be used.<byte value="xd"/>
This option was therefore turned off; if you want to turn it on again, update that other program first.</translation>
    </message>
    <message>
        <source>Vous avez choisi dans les options du logiciel d&apos;utiliser la base des emprunteurs d&apos;un autre logiciel de la trilogie (%1) mais elle est trop récente pour être utilisée.<byte value="xd"/>
Cette option a donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable Tomary.</source>
        <translation>You chose in the program&apos;s options to use the borrower database of another program of the trilogy (%1), but it is too recent to be used.<byte value="xd"/>
This option was therefore turned off; if you want to turn it on again, update Tomary first.</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des emprunteurs</source>
        <translation>Saving the borrower database</translation>
    </message>
    <message>
        <source>l&apos;emprunteur « %1 »</source>
        <translation>the borrower &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TBorrowerForm</name>
    <message>
        <source>Réservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TCacheBook</name>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Titre original : </source>
        <translation>Original title: </translation>
    </message>
</context>
<context>
    <name>TCheckUpdates</name>
    <message>
        <source>Le site ne répond plus.</source>
        <translation>The site no longer answers.</translation>
    </message>
    <message>
        <source>La recherche d&apos;une nouvelle version de %1 a échoué :
%2</source>
        <translation>The search for a new version of %1 failed:
%2</translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site ne nomme aucune version de %1.</source>
        <translation>The site&apos;s news feed names no version of %1.</translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site donne une version illisible : %1</source>
        <translation>The site&apos;s news feed gives an unreadable version: %1</translation>
    </message>
    <message>
        <source>La version de ce programme est illisible : %1</source>
        <translation>The version of this program is unreadable: %1</translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
La version %3 est disponible sur le site du logiciel.</source>
        <translation>You are using version %1 of %2.
Version %3 is available on the program&apos;s site.</translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
Cette version n&apos;a pas encore été publiée sur le site du logiciel.</source>
        <translation>You are using version %1 of %2.
This version has not been published on the program&apos;s site yet.</translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
Il s&apos;agit de la version la plus récente du logiciel.</source>
        <translation>You are using version %1 of %2.
It is the most recent version of the program.</translation>
    </message>
    <message>
        <source>Aucun site n&apos;est indiqué pour la recherche des mises à jour.</source>
        <translation>No site is given to look for updates.</translation>
    </message>
    <message>
        <source>Le site doit être une adresse https : %1</source>
        <translation>The site must be an https address: %1</translation>
    </message>
    <message>
        <source>Cet ordinateur n&apos;est relié à aucun réseau.</source>
        <translation>This computer is connected to no network.</translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site dépasse la taille permise.</source>
        <translation>The site&apos;s news feed exceeds the allowed size.</translation>
    </message>
    <message>
        <source>Redirection refusée vers : %1</source>
        <translation>Redirection refused to: %1</translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation>Too many redirections.</translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site n&apos;a pas pu être lu : %1</source>
        <translation>The site&apos;s news feed could not be read: %1</translation>
    </message>
</context>
<context>
    <name>TChima</name>
    <message>
        <source>Sélection d&apos;une image</source>
        <translation>Selecting a picture</translation>
    </message>
    <message>
        <source>Dossiers :</source>
        <translation>Folders:</translation>
    </message>
    <message>
        <source>Nom de fichier :</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Types de fichiers :</source>
        <translation>File types:</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tous les formats supportés (*.jpg *.jpeg *.gif *.bmp *.png *.webp)</source>
        <translation>All supported formats (*.jpg *.jpeg *.gif *.bmp *.png *.webp)</translation>
    </message>
    <message>
        <source>Images au format JPEG (*.jpg *.jpeg)</source>
        <translation>JPEG pictures (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Images au format GIF (*.gif)</source>
        <translation>GIF pictures (*.gif)</translation>
    </message>
    <message>
        <source>Images au format BMP (*.bmp)</source>
        <translation>BMP pictures (*.bmp)</translation>
    </message>
    <message>
        <source>Images au format PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Images au format WebP (*.webp)</source>
        <translation>WebP pictures (*.webp)</translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TCliBackupCommands</name>
    <message>
        <source>%1 fichiers vérifiés, %2 problèmes</source>
        <translation>%1 files checked, %2 problems</translation>
    </message>
    <message>
        <source>erreur : %1 n&apos;est ni vide ni une sauvegarde précédente (%2) ; rien n&apos;a été effacé</source>
        <translation>error: %1 is neither empty nor an earlier backup (%2); nothing was erased</translation>
    </message>
</context>
<context>
    <name>TCliLookupCommands</name>
    <message>
        <source>Fichier de clés introuvable : %1</source>
        <translation>Key file not found: %1</translation>
    </message>
    <message>
        <source>Fichier de clés refusé : d&apos;autres que son propriétaire peuvent le lire (chmod 600 %1).</source>
        <translation>Key file refused: others than its owner can read it (chmod 600 %1).</translation>
    </message>
    <message>
        <source>Fichier de clés illisible : %1</source>
        <translation>Unreadable key file: %1</translation>
    </message>
    <message>
        <source>Clés du service en clair dans le fichier de configuration : elles sont ignorées. Ouvrez les options de Tomary et enregistrez-les pour les ranger dans le trousseau.</source>
        <translation>Service keys in clear in the configuration file: they are ignored. Open Tomary&apos;s options and save them there to store them in the keyring.</translation>
    </message>
</context>
<context>
    <name>TCliMailCommands</name>
    <message>
        <source>Tomary est ouvert : fermez-le avant d&apos;envoyer les courriels de relance.</source>
        <translation>Tomary is open: close it before sending the reminder e-mails.</translation>
    </message>
    <message>
        <source>Les courriels de relance ne sont pas en service : la gestion des prêts, celle des emprunteurs et les courriels de relance doivent être activées dans les options.</source>
        <translation>Reminder e-mails are not in use: the loans, the borrowers and the reminder e-mails must be turned on in the options.</translation>
    </message>
    <message>
        <source>Le fichier du mot de passe %1 ne peut pas être lu.</source>
        <translation>The password file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Simulation : rien n&apos;a été envoyé.</source>
        <translation>Simulation: nothing was sent.</translation>
    </message>
    <message>
        <source>Les dates de relance n&apos;ont pas pu être enregistrées dans %1 : les courriels envoyés le seraient de nouveau.</source>
        <translation>The reminder dates could not be saved in %1: the e-mails sent would be sent again.</translation>
    </message>
</context>
<context>
    <name>TCliSettings</name>
    <message>
        <source>Fichier de configuration illisible : %1</source>
        <translation>Unreadable configuration file: %1</translation>
    </message>
</context>
<context>
    <name>TCollections</name>
    <message>
        <source>La base de livres a été fermée pendant la modification : les changements ne sont pas enregistrés.</source>
        <translation>The book database was closed during the change: the changes are not saved.</translation>
    </message>
    <message>
        <source>Souhaitez-vous effacer cette entrée de la base des %1 ?</source>
        <translation>Do you want to delete this entry of the %1 database?</translation>
    </message>
    <message>
        <source>Souhaitez-vous effacer les %1 entrées de la base des %2 ?</source>
        <translation>Do you want to delete the %1 entries of the %2 database?</translation>
    </message>
    <message>
        <source>livres</source>
        <translation>books</translation>
    </message>
    <message>
        <source>Ce livre a été emprunté par %1 le %2. Voulez vous continuer en effaçant également ce prêt ?</source>
        <translation>This book was borrowed by %1 on %2. Do you want to go on and delete this loan as well?</translation>
    </message>
    <message>
        <source>Tous les livres (ainsi que les prêts qui leurs sont associés) seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the books (and their loans) will be erased for good. Do you want to go on?</translation>
    </message>
    <message>
        <source>Tous les livres seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the books will be erased for good. Do you want to go on?</translation>
    </message>
    <message>
        <source>prêts</source>
        <translation>loans</translation>
    </message>
    <message>
        <source>Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the loans will be erased for good. Do you want to go on?</translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation>authors</translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation>borrowers</translation>
    </message>
    <message>
        <source>Tous les auteurs seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the authors will be erased for good. Do you want to go on?</translation>
    </message>
    <message>
        <source>Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation>All the borrowers will be erased for good. Do you want to go on?</translation>
    </message>
</context>
<context>
    <name>TComboCol</name>
    <message>
        <source>Choisissez le style de comparaison</source>
        <translation>Choose the comparison style</translation>
    </message>
</context>
<context>
    <name>TCommandState</name>
    <message>
        <source>&amp;Modifier les prêts...</source>
        <translation>&amp;Edit the loans...</translation>
    </message>
    <message>
        <source>&amp;Modifier le prêt...</source>
        <translation>&amp;Edit the loan...</translation>
    </message>
    <message>
        <source>&amp;Clôturer les prêts</source>
        <translation>&amp;Close the loans</translation>
    </message>
    <message>
        <source>&amp;Clôturer le prêt</source>
        <translation>&amp;Close the loan</translation>
    </message>
    <message>
        <source>&amp;Annuler les réservations</source>
        <translation>&amp;Cancel the reservations</translation>
    </message>
    <message>
        <source>&amp;Annuler la réservation</source>
        <translation>&amp;Cancel the reservation</translation>
    </message>
</context>
<context>
    <name>TConfiguration</name>
    <message>
        <source>à compléter</source>
        <translation>to be completed</translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation>Place of publication</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Restitution d&apos;un livre en prêt</source>
        <translation>Return of a lent book</translation>
    </message>
    <message>
        <source>Restitution de livres en prêt</source>
        <translation>Return of lent books</translation>
    </message>
    <message>
        <source>Livre</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Les bases des %1 et des %2 permettent d&apos;associer une ou plusieurs images à chacune de leurs fiches.

Souhaitez-vous que les répertoires suivants soient créés pour ranger ces images ?
   - images des %3 : %4
   - images des %5 : %6</source>
        <translation>The %1 and %2 databases can give one or more pictures to each of their records.

Do you want the following folders to be created to keep these pictures?
   - pictures of the %3: %4
   - pictures of the %5: %6</translation>
    </message>
    <message>
        <source>livres</source>
        <translation>books</translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation>authors</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation>The folder must be on the same drive as the program for the link to be stored as relative</translation>
    </message>
    <message>
        <source>Le répertoire de recherche des images des %1 (%2) est introuvable.

Cliquez sur Oui pour indiquer son nouvel emplacement,
sur Non pour utiliser le répertoire de %3,
Cliquez sur Annuler pour sortir</source>
        <translation>The folder where the pictures of the %1 are looked for (%2) cannot be found.

Click Yes to give its new location,
No to use the folder of %3,
Click Cancel to leave</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %1 :</source>
        <translation>Give the new location where the pictures of the %1 are looked for:</translation>
    </message>
    <message>
        <source>Le répertoire des bases fixes (%1) est introuvable.

Cliquez sur Oui pour indiquer son nouvel emplacement,
sur Non pour utiliser le répertoire de %2,
Cliquez sur Annuler pour sortir</source>
        <translation>The folder of the fixed databases (%1) cannot be found.

Click Yes to give its new location,
No to use the folder of %2,
Click Cancel to leave</translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement des bases fixes :</source>
        <translation>Give the new location of the fixed databases:</translation>
    </message>
    <message>
        <source>la configuration</source>
        <translation>the configuration</translation>
    </message>
    <message>
        <source>les bases fixes</source>
        <translation>the fixed databases</translation>
    </message>
    <message>
        <source>Le répertoire utilisé pour sauvegarder %1 est protégé en écriture.
%2

Vous pouvez :</source>
        <translation>The folder used to save %1 is write-protected.
%2

You can:</translation>
    </message>
    <message>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <source>  * Autoriser un accès en écriture au répertoire
    (droits d&apos;écriture à donner dans les propriétés du répertoire)</source>
        <translation>  * Allow write access to the folder
    (write permissions are given in the folder&apos;s properties)</translation>
    </message>
    <message>
        <source>  * Utiliser un compte d&apos;administration pour autoriser un accès en écriture au répertoire
    (droits d&apos;écriture à donner dans les propriétés du répertoire)</source>
        <translation>  * Use an administrator account to allow write access to the folder
    (write permissions are given in the folder&apos;s properties)</translation>
    </message>
    <message>
        <source>  * Laisser Tomary choisir un nouvel emplacement pour ces fichiers
    (%1)</source>
        <translation>  * Let Tomary choose a new location for these files
    (%1)</translation>
    </message>
    <message>
        <source>Souhaitez vous que Tomary mette en oeuvre la dernière solution ?</source>
        <translation>Do you want Tomary to carry out the last solution?</translation>
    </message>
    <message>
        <source>Madame, Monsieur {Nom de l&apos;emprunteur},<byte value="xd"/>
<byte value="xd"/>
Vous nous avez emprunté le {Date de prêt} le livre &quot;{Titre}&quot; de {Auteur} (échéance : {Date due}).<byte value="xd"/>
<byte value="xd"/>
A ce jour, sauf erreur de notre part, ce livre ne nous a pas encore été restitué.<byte value="xd"/>
Je vous saurai donc gré de bien vouloir nous le ramener dès que possible.<byte value="xd"/>
<byte value="xd"/>
Cordialement<byte value="xd"/>
Le responsable de la bibliothèque<byte value="xd"/>
</source>
        <translation>Dear {Nom de l&apos;emprunteur},<byte value="xd"/>
<byte value="xd"/>
On {Date de prêt} you borrowed from us the book &quot;{Titre}&quot; by {Auteur} (due: {Date due}).<byte value="xd"/>
<byte value="xd"/>
To date, unless we are mistaken, this book has not been returned to us yet.<byte value="xd"/>
We would therefore be grateful if you could bring it back as soon as possible.<byte value="xd"/>
<byte value="xd"/>
Kind regards<byte value="xd"/>
The librarian<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Madame, Monsieur {Nom de l&apos;emprunteur},<byte value="xd"/>
<byte value="xd"/>
Vous nous avez emprunté le {Date de prêt} les livres suivants :<byte value="xd"/>
@ - {Auteur} - {Titre} - échéance : {Date due}<byte value="xd"/>
<byte value="xd"/>
A ce jour, sauf erreur de notre part, ces livres ne nous ont pas encore été restitués.<byte value="xd"/>
Je vous saurai donc gré de bien vouloir nous les ramener dès que possible.<byte value="xd"/>
<byte value="xd"/>
Cordialement<byte value="xd"/>
Le responsable de la bibliothèque<byte value="xd"/>
</source>
        <translation>Dear {Nom de l&apos;emprunteur},<byte value="xd"/>
<byte value="xd"/>
On {Date de prêt} you borrowed from us the following books:<byte value="xd"/>
@ - {Auteur} - {Titre} - due: {Date due}<byte value="xd"/>
<byte value="xd"/>
To date, unless we are mistaken, these books have not been returned to us yet.<byte value="xd"/>
We would therefore be grateful if you could bring them back as soon as possible.<byte value="xd"/>
<byte value="xd"/>
Kind regards<byte value="xd"/>
The librarian<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>TCounterText</name>
    <message>
        <source>livre</source>
        <translation>book</translation>
    </message>
    <message>
        <source>livres</source>
        <translation>books</translation>
    </message>
    <message>
        <source>aucun livre</source>
        <translation>no book</translation>
    </message>
    <message>
        <source>auteur</source>
        <translation>author</translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation>authors</translation>
    </message>
    <message>
        <source>aucun auteur</source>
        <translation>no author</translation>
    </message>
    <message>
        <source>prêt</source>
        <translation>loan</translation>
    </message>
    <message>
        <source>prêts</source>
        <translation>loans</translation>
    </message>
    <message>
        <source>aucun prêt</source>
        <translation>no loan</translation>
    </message>
    <message>
        <source>emprunteur</source>
        <translation>borrower</translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation>borrowers</translation>
    </message>
    <message>
        <source>aucun emprunteur</source>
        <translation>no borrower</translation>
    </message>
</context>
<context>
    <name>TCurlLookupTransport</name>
    <message>
        <source>Adresse du service incorrecte.</source>
        <translation>Wrong service address.</translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message>
        <source>La réponse du service dépasse la taille permise (%1 Mio).</source>
        <translation>The service&apos;s answer exceeds the allowed size (%1 MiB).</translation>
    </message>
    <message>
        <source>Le service ne répond plus depuis %1 secondes.</source>
        <translation>The service has not answered for %1 seconds.</translation>
    </message>
    <message>
        <source>Échec de la liaison avec le service : %1</source>
        <translation>Failed to reach the service: %1</translation>
    </message>
    <message>
        <source>Redirection refusée vers une adresse non sûre : %1</source>
        <translation>Redirection refused to an unsafe address: %1</translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation>Too many redirections.</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>&lt;Aucune&gt;</source>
        <translation>&lt;None&gt;</translation>
    </message>
</context>
<context>
    <name>TDatabaseSet</name>
    <message>
        <source>Fichier Tomary Windows (*.LIV *.liv);;Fichier Texte (*.TXT *.txt);;Tous les fichiers (*)</source>
        <translation>Tomary Windows file (*.LIV *.liv);;Text file (*.TXT *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la base actuelle (%1) ?</source>
        <translation>Do you want to save the current database (%1)?</translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?</source>
        <translation>Do you want to save the new database currently in memory?</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Opération annulée.</source>
        <translation><byte value="xd"/>
Operation cancelled.</translation>
    </message>
    <message>
        <source>Choix de la base de livre à ouvrir</source>
        <translation>Choose the book database to open</translation>
    </message>
    <message>
        <source>Choix du nom de la nouvelle base de livres</source>
        <translation>Choose the name of the new book database</translation>
    </message>
</context>
<context>
    <name>TDatabasesForm</name>
    <message>
        <source>Gestion des bases récentes</source>
        <translation>Recent databases</translation>
    </message>
    <message>
        <source>Liste des dernières bases de livres ouvertes</source>
        <translation>List of the last book databases opened</translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ouvrir la base de livres sélectionnée</source>
        <translation>Open the selected book database</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Retirer la base de la liste (la base de livres elle-même n&apos;est pas effacée)</source>
        <translation>Remove the database from the list (the book database itself is not deleted)</translation>
    </message>
    <message>
        <source>&amp;Monter</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>&amp;Descendre</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>&amp;Nettoyer</source>
        <translation>&amp;Clean</translation>
    </message>
    <message>
        <source>Retirer de la liste les bases de livres qui n&apos;existent plus</source>
        <translation>Remove from the list the book databases that no longer exist</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choix de la base de livres à ouvrir</source>
        <translation>Choose the book database to open</translation>
    </message>
    <message>
        <source>Double-cliquez sur la base de livres que vous souhaitez ouvrir</source>
        <translation>Double-click the book database you want to open</translation>
    </message>
</context>
<context>
    <name>TDesktopOpener</name>
    <message>
        <source>Aucune application n&apos;est associée à ce type de lien.<byte value="xd"/>
Ouverture impossible.</source>
        <translation>No application is associated with this type of link.<byte value="xd"/>
Cannot open it.</translation>
    </message>
    <message>
        <source>Une erreur est intervenue lors de l&apos;ouverture du lien</source>
        <translation>An error occurred while opening the link</translation>
    </message>
</context>
<context>
    <name>TDetailPanel</name>
    <message>
        <source>Voir l&apos;auteur dans la base des auteurs</source>
        <translation>Show the author in the author database</translation>
    </message>
    <message>
        <source>Voir le prêt en cours de ce livre</source>
        <translation>Show the current loan of this book</translation>
    </message>
    <message>
        <source>Voir le livre dans la base des livres</source>
        <translation>Show the book in the book database</translation>
    </message>
    <message>
        <source>Voir l&apos;emprunteur dans la base des emprunteurs</source>
        <translation>Show the borrower in the borrower database</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>TDisplayStyleForm</name>
    <message>
        <source>Type d&apos;affichage</source>
        <translation>Display type</translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Couleur de fond</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Haute</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Basse</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italique</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TEditAuthorForm</name>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>▾</source>
        <translation>▾</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Age de l&apos;auteur (si décédé, âge à sa mort)</source>
        <translation>Age of the author (if dead, age at death)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation>Colours &amp;&amp; format</translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de cet auteur dans les grilles</source>
        <translation>How this author is shown in the lists</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des auteurs sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected authors. Do you want to go on?</translation>
    </message>
    <message>
        <source>Appliquer également aux livres de l&apos;auteur</source>
        <translation>Also apply to the author&apos;s books</translation>
    </message>
</context>
<context>
    <name>TEditBookForm</name>
    <message>
        <source>Modification du livre</source>
        <translation>Editing the book</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Plusieurs auteurs</source>
        <translation>Several authors</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>⇅</source>
        <translation>⇅</translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom</source>
        <translation>Swaps the last name and the first name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Ajouter un auteur</source>
        <translation>Add an author</translation>
    </message>
    <message>
        <source>Supprimer l&apos;auteur</source>
        <translation>Delete the author</translation>
    </message>
    <message>
        <source>Monte</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Descend</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>1…</source>
        <translation>1…</translation>
    </message>
    <message>
        <source>Recherche le premier numéro libre</source>
        <translation>Finds the first free number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation>Year of release</translation>
    </message>
    <message>
        <source>9999</source>
        <translation>9999</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation>Place of publication</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>▾</source>
        <translation>▾</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation>Option 4</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>Dimensions (mm)</translation>
    </message>
    <message>
        <source>Poids (g)</source>
        <translation>Weight (g)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>Modifie le livre précédent</source>
        <translation>Edits the previous book</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Modifie le livre suivant</source>
        <translation>Edits the next book</translation>
    </message>
    <message>
        <source>Recherche sur Internet</source>
        <translation>Search on the Internet</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation>Colours &amp;&amp; format</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Convertir en code EAN</source>
        <translation>Convert to an EAN code</translation>
    </message>
    <message>
        <source>Prise en compte des modifications puis réouverture de la fenêtre</source>
        <translation>Take the changes into account, then open the window again</translation>
    </message>
    <message>
        <source>Maintenez la touche Maj enfoncée : le bouton OK enregistre alors ce livre puis rouvre la fenêtre, vide, pour en saisir un autre.</source>
        <translation>Hold the Shift key down: the OK button then saves this book and opens the window again, empty, to type another one.</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des livres sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected books. Do you want to go on?</translation>
    </message>
</context>
<context>
    <name>TEditBorrowerForm</name>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code ou matricule associé à l&apos;emprunteur (code barre...)</source>
        <translation>Code or number given to the borrower (bar code...)</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation>Colours &amp;&amp; format</translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de cet emprunteur dans les grilles</source>
        <translation>How this borrower is shown in the lists</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Appliquer également aux prêts de l&apos;emprunteur</source>
        <translation>Also apply to the borrower&apos;s loans</translation>
    </message>
</context>
<context>
    <name>TEditLoanForm</name>
    <message>
        <source>Ajout d&apos;un nouveau prêt</source>
        <translation>Adding a new loan</translation>
    </message>
    <message>
        <source>Livre emprunté</source>
        <translation>Borrowed book</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Plus...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>Afficher le numéro, le cycle, le tome et le code du livre</source>
        <translation>Show the book&apos;s number, series, volume and code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Livres sélectionnés</source>
        <translation>Selected books</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation>Date of the loan</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation>Colours &amp;&amp; format</translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de ce prêt dans les grilles</source>
        <translation>How this loan is shown in the lists</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Ajout de nouveaux prêts</source>
        <translation>Adding new loans</translation>
    </message>
    <message>
        <source>Modification du prêt</source>
        <translation>Editing the loan</translation>
    </message>
    <message>
        <source>Modification des prêts</source>
        <translation>Editing the loans</translation>
    </message>
    <message>
        <source>Retard</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des livres sélectionnés. Voulez-vous continuer ?</source>
        <translation>The change of colours will apply to all the selected books. Do you want to go on?</translation>
    </message>
</context>
<context>
    <name>TEditorAuthors</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
</context>
<context>
    <name>TExportChoices</name>
    <message>
        <source>Taille réelle</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Hauteur maximale des images dans les cellules du tableau HTML exporté = %1</source>
        <translation>Maximum height of the pictures in the cells of the exported HTML table = %1</translation>
    </message>
    <message>
        <source>Faut-il écraser le modèle HTML que vous avez précédemment modifié ?<byte value="xd"/>
En cas de réponse négative, il sera préservé mais ne tiendra plus compte de la modification de la configuration.</source>
        <translation>Overwrite the HTML template you changed before?<byte value="xd"/>
If you answer no, it will be kept but will no longer follow the change of the configuration.</translation>
    </message>
    <message>
        <source>Sélectionner les champs à exporter</source>
        <translation>Select the fields to export</translation>
    </message>
    <message>
        <source>Le caractère séparateur ne peut être nul.</source>
        <translation>The separator character cannot be empty.</translation>
    </message>
    <message>
        <source>Les deux types de caractères séparateurs ne peuvent être identiques.</source>
        <translation>The two kinds of separator characters cannot be the same.</translation>
    </message>
    <message>
        <source>Choix du nom du fichier XML à créer</source>
        <translation>Choose the name of the XML file to create</translation>
    </message>
    <message>
        <source>Choix du nom du fichier HTML à créer</source>
        <translation>Choose the name of the HTML file to create</translation>
    </message>
    <message>
        <source>Choix du nom du fichier texte à créer</source>
        <translation>Choose the name of the text file to create</translation>
    </message>
    <message>
        <source>Fichier XML (*.XML *.xml)</source>
        <translation>XML file (*.XML *.xml)</translation>
    </message>
    <message>
        <source>Fichier HTML (*.HTML *.html *.htm)</source>
        <translation>HTML file (*.HTML *.html *.htm)</translation>
    </message>
    <message>
        <source>Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv)</source>
        <translation>Text file (*.TXT *.txt);;CSV file (*.CSV *.csv)</translation>
    </message>
</context>
<context>
    <name>TExportCommands</name>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Exportation de la base des livres</source>
        <translation>Exporting the book database</translation>
    </message>
    <message>
        <source>Type d&apos;exportation :</source>
        <translation>Export type:</translation>
    </message>
    <message>
        <source>Fichier CSV/TXT</source>
        <translation>CSV/TXT file</translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>Fichier HTML</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>Eléments filtrés uniquement</source>
        <translation>Filtered items only</translation>
    </message>
    <message>
        <source>Champs disponibles :</source>
        <translation>Available fields:</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Ajouter le champ</source>
        <translation>Add the field</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Ajouter tous les champs</source>
        <translation>Add all the fields</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Retirer le champ</source>
        <translation>Remove the field</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Retirer tous les champs</source>
        <translation>Remove all the fields</translation>
    </message>
    <message>
        <source>&quot; &quot;</source>
        <translation>&quot; &quot;</translation>
    </message>
    <message>
        <source>Insérer un séparateur personnalisé</source>
        <translation>Insert a custom separator</translation>
    </message>
    <message>
        <source>Champs à exporter :</source>
        <translation>Fields to export:</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Séparateur de champs :</source>
        <translation>Field separator:</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Retour chariot</source>
        <translation>Carriage return</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Séparateur de valeurs multiples :</source>
        <translation>Multiple values separator:</translation>
    </message>
    <message>
        <source>Remplacer les retours à la ligne par :</source>
        <translation>Replace the line breaks by:</translation>
    </message>
    <message>
        <source>Exporter le nom des champs</source>
        <translation>Export the field names</translation>
    </message>
    <message>
        <source>Export vers le presse-papier</source>
        <translation>Export to the clipboard</translation>
    </message>
    <message>
        <source>Inclure la description des balises</source>
        <translation>Include the description of the tags</translation>
    </message>
    <message>
        <source>Présentation :</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Lignes</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Afficher le nom des champs</source>
        <translation>Show the field names</translation>
    </message>
    <message>
        <source>Copier les images</source>
        <translation>Copy the pictures</translation>
    </message>
    <message>
        <source>Lien sur les images</source>
        <translation>Link to the pictures</translation>
    </message>
    <message>
        <source>Images par fiche (0 : toutes) :</source>
        <translation>Pictures per record (0: all):</translation>
    </message>
    <message>
        <source>Hauteur des images :</source>
        <translation>Picture height:</translation>
    </message>
    <message>
        <source>Editer le modèle</source>
        <translation>Edit the template</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Exporter vers le presse-papier</source>
        <translation>Export to the clipboard</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Configuration d&apos;export (*.EXC *.exc)</source>
        <translation>Export configuration (*.EXC *.exc)</translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation>Choose the configuration file</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
    <message>
        <source>(modèle modifié)</source>
        <translation>(template changed)</translation>
    </message>
    <message>
        <source>Séparateur personnalisé</source>
        <translation>Custom separator</translation>
    </message>
    <message>
        <source>Taper le séparateur à insérer</source>
        <translation>Type the separator to insert</translation>
    </message>
</context>
<context>
    <name>TExportList</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation>Reminder dates</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source> (sélection)</source>
        <translation> (selection)</translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation>Author database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source> livre(s)</source>
        <translation> book(s)</translation>
    </message>
    <message>
        <source> sélectionné(s)</source>
        <translation> selected</translation>
    </message>
    <message>
        <source> auteur(s)</source>
        <translation> author(s)</translation>
    </message>
    <message>
        <source> prêt(s)</source>
        <translation> loan(s)</translation>
    </message>
    <message>
        <source> emprunteur(s)</source>
        <translation> borrower(s)</translation>
    </message>
    <message>
        <source>Exportation de la base des livres</source>
        <translation>Exporting the book database</translation>
    </message>
    <message>
        <source>Exportation de la base des auteurs</source>
        <translation>Exporting the author database</translation>
    </message>
    <message>
        <source>Exportation de la base des prêts</source>
        <translation>Exporting the loan database</translation>
    </message>
    <message>
        <source>Exportation de la base des emprunteurs</source>
        <translation>Exporting the borrower database</translation>
    </message>
</context>
<context>
    <name>TExportProfile</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation>Cannot write the file %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation>The XML file seems invalid. Operation cancelled.</translation>
    </message>
</context>
<context>
    <name>TExportWriters</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation>Cannot write the file %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Ces caractères ne peuvent pas être écrits dans le fichier texte et y seront remplacés par « ? » :<byte value="xd"/>
%1<byte value="xd"/>
Voulez-vous continuer ?</source>
        <translation>These characters cannot be written to the text file and will be replaced there by &quot;?&quot;:<byte value="xd"/>
%1<byte value="xd"/>
Do you want to go on?</translation>
    </message>
    <message>
        <source>Nombre d&apos;enregistrements : </source>
        <translation>Number of records: </translation>
    </message>
    <message>
        <source>Date de l&apos;exportation : </source>
        <translation>Export date: </translation>
    </message>
    <message>
        <source>Nom de la base : </source>
        <translation>Database name: </translation>
    </message>
    <message>
        <source>Exportation impossible à cause du modèle HTML utilisé.<byte value="xd"/>
L&apos;utilisation du modèle par défaut devrait corriger ce problème.</source>
        <translation>Export impossible because of the HTML template used.<byte value="xd"/>
Using the default template should fix this problem.</translation>
    </message>
    <message>
        <source>Le dossier des images %1 n&apos;a pas pu être créé : les images n&apos;ont pas été exportées.</source>
        <translation>The picture folder %1 could not be created: the pictures were not exported.</translation>
    </message>
    <message>
        <source>L&apos;image %1 n&apos;a pas pu être copiée dans %2 : les images suivantes n&apos;ont pas été exportées.</source>
        <translation>The picture %1 could not be copied to %2: the following pictures were not exported.</translation>
    </message>
</context>
<context>
    <name>TFilterRoleForm</name>
    <message>
        <source>Filtrer les rôles</source>
        <translation>Filter the roles</translation>
    </message>
    <message>
        <source>Rôle à afficher</source>
        <translation>Role to show</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Masquer les rôles sélectionnés</source>
        <translation>Hide the selected roles</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Masquer tous les rôles</source>
        <translation>Hide all the roles</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Afficher les rôles sélectionnés</source>
        <translation>Show the selected roles</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>Afficher tous les rôles</source>
        <translation>Show all the roles</translation>
    </message>
    <message>
        <source>Rôle à masquer</source>
        <translation>Role to hide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sélectionner au moins un rôle à afficher</source>
        <translation>Select at least one role to show</translation>
    </message>
</context>
<context>
    <name>TGoogleBooksSource</name>
    <message>
        <source>Le quota de recherches de Google Books est épuisé : %1</source>
        <translation>The Google Books search quota is used up: %1</translation>
    </message>
    <message>
        <source>Google Books a refusé la recherche : %1</source>
        <translation>Google Books refused the search: %1</translation>
    </message>
    <message>
        <source>L&apos;adresse de Google Books doit être de la forme https://hôte : %1</source>
        <translation>The Google Books address must have the form https://host: %1</translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation>Type an ISBN or EAN code.</translation>
    </message>
    <message>
        <source>Identifiant Google Books inconnu : %1</source>
        <translation>Unknown Google Books identifier: %1</translation>
    </message>
</context>
<context>
    <name>TGradiantForm</name>
    <message>
        <source>Configurer les dégradés</source>
        <translation>Configure the gradients</translation>
    </message>
    <message>
        <source>Couleurs de fond</source>
        <translation>Background colours</translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation>Book database</translation>
    </message>
    <message>
        <source>Clic droit : choix des couleurs</source>
        <translation>Right click: choose the colours</translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation>Author database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Autres fenêtres</source>
        <translation>Other windows</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Couleur de sélection dans les grilles</source>
        <translation>Selection colour in the lists</translation>
    </message>
    <message>
        <source>Par défaut sans dégradé</source>
        <translation>Default without gradient</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>D&apos;après modèle par défaut</source>
        <translation>From the default template</translation>
    </message>
    <message>
        <source>D&apos;après configuration gauche</source>
        <translation>From the left configuration</translation>
    </message>
    <message>
        <source>D&apos;après configuration droite</source>
        <translation>From the right configuration</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Conserver les couleurs d&apos;origine</source>
        <translation>Keep the original colours</translation>
    </message>
    <message>
        <source>Exemple avec la base des auteurs</source>
        <translation>Example with the author database</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>Historical</translation>
    </message>
    <message>
        <source>Historique uni</source>
        <translation>Plain historical</translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pastel uni</source>
        <translation>Plain pastel</translation>
    </message>
    <message>
        <source>Uniforme</source>
        <translation>Plain</translation>
    </message>
</context>
<context>
    <name>TGradientPanel</name>
    <message>
        <source>Choix de la première couleur de fond</source>
        <translation>Choose the first background colour</translation>
    </message>
    <message>
        <source>Choix de la deuxième couleur de fond</source>
        <translation>Choose the second background colour</translation>
    </message>
    <message>
        <source>Intervertir les deux couleurs de fond</source>
        <translation>Swap the two background colours</translation>
    </message>
    <message>
        <source>Fixer la première couleur de fond à partir de la deuxième</source>
        <translation>Set the first background colour from the second</translation>
    </message>
    <message>
        <source>Fixer la deuxième couleur de fond à partir de la première</source>
        <translation>Set the second background colour from the first</translation>
    </message>
</context>
<context>
    <name>TGrid</name>
    <message>
        <source>%1 : Invalid amount of data : %2 columns required</source>
        <translation>%1 : Invalid amount of data : %2 columns required</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&lt;Vide&gt;</source>
        <translation>&lt;Empty&gt;</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Cycle + Tome</source>
        <translation>Series + Volume</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Currency of the price</translation>
    </message>
    <message>
        <source>Prix + Monnaie</source>
        <translation>Price + Currency</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Currency of the value</translation>
    </message>
    <message>
        <source>Cote + Monnaie</source>
        <translation>Value + Currency</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Futur emprunteur</source>
        <translation>Future borrower</translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation>Name of the future borrower</translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation>First name of the future borrower</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Dernière relance</source>
        <translation>Last reminder</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>TGridChooser</name>
    <message>
        <source>Premier critère</source>
        <translation>First criterion</translation>
    </message>
    <message>
        <source>Deuxième critère</source>
        <translation>Second criterion</translation>
    </message>
    <message>
        <source>Troisième critère</source>
        <translation>Third criterion</translation>
    </message>
    <message>
        <source>Quatrième critère</source>
        <translation>Fourth criterion</translation>
    </message>
    <message>
        <source>Choix des colonnes à afficher</source>
        <translation>Choose the columns to show</translation>
    </message>
    <message>
        <source>Regroupement sur une colonne donnée</source>
        <translation>Grouping on a given column</translation>
    </message>
    <message>
        <source>Choix des critères de tri</source>
        <translation>Choose the sort criteria</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Pas de groupe</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Tri</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Pas de tri</source>
        <translation>No sort</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Comme la grille</source>
        <translation>Like the list</translation>
    </message>
    <message>
        <source>Personnalisée</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>TGridHeader</name>
    <message>
        <source>Double-clic : Tout déployer/réduire</source>
        <translation>Double click: expand/collapse all</translation>
    </message>
</context>
<context>
    <name>TGuiInteraction</name>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TImportCommand</name>
    <message>
        <source>Importation de la base des livres</source>
        <translation>Importing the book database</translation>
    </message>
    <message>
        <source>Importation de la base des auteurs</source>
        <translation>Importing the author database</translation>
    </message>
    <message>
        <source>Importation de la base des prêts</source>
        <translation>Importing the loan database</translation>
    </message>
    <message>
        <source>Importation de la base des emprunteurs</source>
        <translation>Importing the borrower database</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de livre actuelle (ainsi que les prêts qui leurs sont associés) avant de continuer ?</source>
        <translation>Do you want to clear the current book database (and its loans) before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de livre actuelle avant de continuer ?</source>
        <translation>Do you want to clear the current book database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base d&apos;auteur avant de continuer ?</source>
        <translation>Do you want to clear the author database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de prêt courante avant de continuer ?</source>
        <translation>Do you want to clear the current loan database before going on?</translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base des emprunteurs avant de continuer ?</source>
        <translation>Do you want to clear the borrower database before going on?</translation>
    </message>
    <message>
        <source>Bilan concernant la base des livres :<byte value="xd"/>
</source>
        <translation>Summary of the book database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Bilan concernant la base des auteurs :<byte value="xd"/>
</source>
        <translation>Summary of the author database:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation>Do you want to see the broken links in question in the database now?</translation>
    </message>
</context>
<context>
    <name>TImportCommands</name>
    <message>
        <source>Choix du fichier texte à importer</source>
        <translation>Choose the text file to import</translation>
    </message>
    <message>
        <source>Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv);;Fichier XML (*.XML *.xml)</source>
        <translation>Text file (*.TXT *.txt);;CSV file (*.CSV *.csv);;XML file (*.XML *.xml)</translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Importation</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Format des données</source>
        <translation>Data format</translation>
    </message>
    <message>
        <source>Délimité par un caractère spécifique (point virgule, tabulation...)</source>
        <translation>Delimited by a given character (semicolon, tab...)</translation>
    </message>
    <message>
        <source>Colonnes de largeur fixe, les données étant séparées par des espaces</source>
        <translation>Fixed-width columns, the data separated by spaces</translation>
    </message>
    <message>
        <source>Commencer l&apos;importation à la ligne :</source>
        <translation>Start the import at line:</translation>
    </message>
    <message>
        <source>Codage des caractères :</source>
        <translation>Character encoding:</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>UTF-16 LE</source>
        <translation>UTF-16 LE</translation>
    </message>
    <message>
        <source>UTF-16 BE</source>
        <translation>UTF-16 BE</translation>
    </message>
    <message>
        <source>Profil prêt :</source>
        <translation>Loan profile:</translation>
    </message>
    <message>
        <source>Séparateurs</source>
        <translation>Separators</translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Autre :</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Identificateur de texte :</source>
        <translation>Text qualifier:</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Guillemet (&quot;)</source>
        <translation>Quotation mark (&quot;)</translation>
    </message>
    <message>
        <source>Quote (&apos;)</source>
        <translation>Quote (&apos;)</translation>
    </message>
    <message>
        <source>Interpréter des séparateurs identiques consécutifs comme uniques</source>
        <translation>Treat consecutive identical separators as one</translation>
    </message>
    <message>
        <source>Séparateur de valeurs multiples :</source>
        <translation>Multiple values separator:</translation>
    </message>
    <message>
        <source>Guillemets doublés dans les valeurs (RFC 4180)</source>
        <translation>Doubled quotation marks in the values (RFC 4180)</translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Clic gauche sur la règle : couper la colonne ; clic droit : la joindre à la précédente</source>
        <translation>Left click on the ruler: split the column; right click: join it to the previous one</translation>
    </message>
    <message>
        <source>Champs de la base :</source>
        <translation>Database fields:</translation>
    </message>
    <message>
        <source>Colonnes du fichier :</source>
        <translation>Columns of the file:</translation>
    </message>
    <message>
        <source>Charger...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Enregistrer...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>&lt; Précédent</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Suivant &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Etape %1 sur %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples.</source>
        <translation>You cannot choose the same separator for the fields and the multiple values.</translation>
    </message>
    <message>
        <source>&lt;Champ ignoré&gt;</source>
        <translation>&lt;Field ignored&gt;</translation>
    </message>
    <message>
        <source>Colonne </source>
        <translation>Column </translation>
    </message>
    <message>
        <source>Configuration d&apos;import (*.IMC *.imc)</source>
        <translation>Import configuration (*.IMC *.imc)</translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation>Choose the configuration file</translation>
    </message>
    <message>
        <source>Codage lu : %1</source>
        <translation>Encoding read: %1</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>TImportProfile</name>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation>The XML file seems invalid. Operation cancelled.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être écrit.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
</context>
<context>
    <name>TImportRecords</name>
    <message>
        <source>titre vide</source>
        <translation>empty title</translation>
    </message>
    <message>
        <source>Enregistrements importés : %1</source>
        <translation>Records imported: %1</translation>
    </message>
    <message>
        <source>Lignes écartées : %1</source>
        <translation>Lines left out: %1</translation>
    </message>
    <message>
        <source>  ligne %1 : %2</source>
        <translation>  line %1: %2</translation>
    </message>
    <message>
        <source>Valeurs coupées à la longueur de leur champ : %1</source>
        <translation>Values cut to the length of their field: %1</translation>
    </message>
    <message>
        <source>Dates illisibles : %1</source>
        <translation>Unreadable dates: %1</translation>
    </message>
    <message>
        <source>Caractères que le fichier ne peut pas garder : %1</source>
        <translation>Characters the file cannot keep: %1</translation>
    </message>
    <message>
        <source>Codes qui ne sont ni un ISBN ni un EAN valides, gardés tels quels : %1</source>
        <translation>Codes that are neither a valid ISBN nor a valid EAN, kept as they are: %1</translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Currency of the price</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Currency of the value</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Indicateur no %1</source>
        <translation>Flag no. %1</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation>Name of the future borrower</translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation>First name of the future borrower</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation>Reminder dates</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>TImportText</name>
    <message>
        <source>Le fichier %1 est vide.</source>
        <translation>The file %1 is empty.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier texte.</source>
        <translation>The file %1 is not a text file.</translation>
    </message>
    <message>
        <source>%1 est un dossier et non un fichier.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation>The file %1 cannot be found.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>TInformationsForm</name>
    <message>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Temps cumulé d&apos;utilisation du logiciel :</source>
        <translation>Total time the program was used:</translation>
    </message>
    <message>
        <source>Répertoire du logiciel :</source>
        <translation>Program folder:</translation>
    </message>
    <message>
        <source>Livres</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Nombre de livres :</source>
        <translation>Number of books:</translation>
    </message>
    <message>
        <source>Valeur totale :</source>
        <translation>Total value:</translation>
    </message>
    <message>
        <source>Cote totale :</source>
        <translation>Total value:</translation>
    </message>
    <message>
        <source>Nombre total de pages :</source>
        <translation>Total number of pages:</translation>
    </message>
    <message>
        <source>Poids total :</source>
        <translation>Total weight:</translation>
    </message>
    <message>
        <source>à compléter :</source>
        <translation>to be completed:</translation>
    </message>
    <message>
        <source>Base de livres :</source>
        <translation>Book database:</translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Nombre d&apos;auteurs :</source>
        <translation>Number of authors:</translation>
    </message>
    <message>
        <source>Auteurs sans livre :</source>
        <translation>Authors without books:</translation>
    </message>
    <message>
        <source>Colorer les auteurs sans livre dans la liste des auteurs</source>
        <translation>Colour the authors without books in the author list</translation>
    </message>
    <message>
        <source>Livres par auteur :</source>
        <translation>Books per author:</translation>
    </message>
    <message>
        <source>Base des auteurs :</source>
        <translation>Author database:</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Nombre de prêts :</source>
        <translation>Number of loans:</translation>
    </message>
    <message>
        <source>Prêts en cours :</source>
        <translation>Loans in progress:</translation>
    </message>
    <message>
        <source>Prêts en retard :</source>
        <translation>Overdue loans:</translation>
    </message>
    <message>
        <source>Livres réservés :</source>
        <translation>Reserved books:</translation>
    </message>
    <message>
        <source>Base des prêts :</source>
        <translation>Loan database:</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Nombre d&apos;emprunteurs :</source>
        <translation>Number of borrowers:</translation>
    </message>
    <message>
        <source>Emprunteurs avec des prêts en cours :</source>
        <translation>Borrowers with loans in progress:</translation>
    </message>
    <message>
        <source>Emprunteurs avec des prêts en retard :</source>
        <translation>Borrowers with overdue loans:</translation>
    </message>
    <message>
        <source>Base des emprunteurs :</source>
        <translation>Borrower database:</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nombre de résultats :</source>
        <translation>Number of results:</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Indicateur %1</source>
        <translation>Flag %1</translation>
    </message>
</context>
<context>
    <name>TKeywordsForm</name>
    <message>
        <source>Sélection des mots clés</source>
        <translation>Selecting the keywords</translation>
    </message>
    <message>
        <source>Liste des mots clés séparés par un espace</source>
        <translation>List of keywords separated by a space</translation>
    </message>
    <message>
        <source>Afficher toute la liste des mots clés</source>
        <translation>Show the whole list of keywords</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TKeywordsFrame</name>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Liste des mots clés associés</source>
        <translation>List of the associated keywords</translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation>Edit the keywords</translation>
    </message>
</context>
<context>
    <name>TLanguageChoiceForm</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Merci de sélectionner la langue qui sera utilisée par le logiciel</source>
        <translation>Please select the language the program will use</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TLanguages</name>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
</context>
<context>
    <name>TLending</name>
    <message>
        <source>Cet emprunteur a déjà %1 prêt(s) de livre en cours, il ne peut en emprunter davantage</source>
        <translation>This borrower already has %1 book loan(s) in progress and cannot borrow more</translation>
    </message>
    <message>
        <source>Le livre &apos;%1&apos; est déjà prêté à %2 (prêt du %3).
Un livre ne peut avoir qu&apos;un seul prêt en cours : enregistrez d&apos;abord son retour.</source>
        <translation>The book &apos;%1&apos; is already lent to %2 (loan of %3).
A book can have only one loan in progress: record its return first.</translation>
    </message>
    <message>
        <source>Vous pouvez aussi le réserver pour le prochain emprunteur.</source>
        <translation>You can also reserve it for the next borrower.</translation>
    </message>
    <message>
        <source>Le livre &apos;%1&apos; a déjà été réservé par %2 le %3.
Souhaitez-vous tout de même créer un nouveau prêt (la réservation sera conservée) ?</source>
        <translation>The book &apos;%1&apos; was already reserved by %2 on %3.
Do you still want to create a new loan (the reservation will be kept)?</translation>
    </message>
    <message>
        <source>Création des prêts</source>
        <translation>Creating the loans</translation>
    </message>
    <message>
        <source>Modification des prêts</source>
        <translation>Editing the loans</translation>
    </message>
    <message>
        <source>Retour des prêts</source>
        <translation>Return of the loans</translation>
    </message>
    <message>
        <source>Réservation des livres</source>
        <translation>Reserving the books</translation>
    </message>
</context>
<context>
    <name>TLibrary</name>
    <message>
        <source>Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?</source>
        <translation>Do you want to save the new database currently in memory?</translation>
    </message>
</context>
<context>
    <name>TLinkForm</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Affichage du lien</source>
        <translation>Link display</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sélectionner le fichier à associer à l&apos;élément</source>
        <translation>Select the file to link to the item</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Le fichier sélectionné doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.</source>
        <translation>The selected file must be on the same drive as the program for the link to be stored as relative.</translation>
    </message>
    <message>
        <source>Merci de sélectionner un autre fichier.</source>
        <translation>Please select another file.</translation>
    </message>
    <message>
        <source>Sélectionner le répertoire à associer à l&apos;élément</source>
        <translation>Select the folder to link to the item</translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation>The folder must be on the same drive as the program for the link to be stored as relative</translation>
    </message>
</context>
<context>
    <name>TLinkFrame</name>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Liens associés à ce livre (URL, fichier, dossier)</source>
        <translation>Links of this book (URL, file, folder)</translation>
    </message>
    <message>
        <source>Ajouter un lien</source>
        <translation>Add a link</translation>
    </message>
    <message>
        <source>Supprimer le lien</source>
        <translation>Delete the link</translation>
    </message>
    <message>
        <source>Affichage du lien</source>
        <translation>Link display</translation>
    </message>
    <message>
        <source>Voir le lien précédent</source>
        <translation>Show the previous link</translation>
    </message>
    <message>
        <source>Voir le lien suivant</source>
        <translation>Show the next link</translation>
    </message>
    <message>
        <source>Ajout d&apos;un lien</source>
        <translation>Adding a link</translation>
    </message>
    <message>
        <source>Modification d&apos;un lien</source>
        <translation>Editing a link</translation>
    </message>
    <message>
        <source>Le lien &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation>The link &apos;%1&apos; will be deleted. Do you want to go on?</translation>
    </message>
</context>
<context>
    <name>TLinkRules</name>
    <message>
        <source>Le lien Internet est invalide</source>
        <translation>The Internet link is invalid</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation>The folder cannot be found</translation>
    </message>
    <message>
        <source>Merci de sélectionner une adresse web pour l&apos;image</source>
        <translation>Please select a web address for the picture</translation>
    </message>
    <message>
        <source>Ce type d&apos;image n&apos;est pas supporté.
Merci de ne sélectionner que des images de type BMP, JPG ou GIF.</source>
        <translation>This picture type is not supported.
Please select only BMP, JPG or GIF pictures.</translation>
    </message>
    <message>
        <source>Ce nom d&apos;image est incorrect, il contient un caractère interdit par le système.</source>
        <translation>This picture name is wrong: it contains a character the system forbids.</translation>
    </message>
</context>
<context>
    <name>TListReportTexts</name>
    <message>
        <source>Liste des livres</source>
        <translation>List of books</translation>
    </message>
    <message>
        <source>Sélection des livres</source>
        <translation>Selecting the books</translation>
    </message>
    <message>
        <source>Liste des auteurs</source>
        <translation>List of authors</translation>
    </message>
    <message>
        <source>Liste des prêts</source>
        <translation>List of loans</translation>
    </message>
    <message>
        <source>Liste des emprunteurs</source>
        <translation>List of borrowers</translation>
    </message>
    <message>
        <source>Nombre de livres = %1</source>
        <translation>Number of books = %1</translation>
    </message>
    <message>
        <source>Nombre de livres sélectionnés = %1/%2</source>
        <translation>Number of selected books = %1/%2</translation>
    </message>
    <message>
        <source>Nombre d&apos;auteurs = %1</source>
        <translation>Number of authors = %1</translation>
    </message>
    <message>
        <source>Nombre de prêts = %1</source>
        <translation>Number of loans = %1</translation>
    </message>
    <message>
        <source>Nombre d&apos;emprunteurs = %1</source>
        <translation>Number of borrowers = %1</translation>
    </message>
    <message>
        <source>Titre de l&apos;état</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Tapez un nouveau titre</source>
        <translation>Type a new title</translation>
    </message>
</context>
<context>
    <name>TLoan</name>
    <message>
        <source>Dernière relance</source>
        <translation>Last reminder</translation>
    </message>
    <message>
        <source>Relance #%1 = %2</source>
        <translation>Reminder #%1 = %2</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
</context>
<context>
    <name>TLoanCalendar</name>
    <message>
        <source>Retour de « %1 » (%2)</source>
        <translation>Return of &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1
Prêté à %2 le %3</source>
        <translation>%1
Lent to %2 on %3</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 (%2).</source>
        <translation>Cannot write the file %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TLoanChecks</name>
    <message>
        <source>Le choix d&apos;un emprunteur est obligatoire.</source>
        <translation>Choosing a borrower is required.</translation>
    </message>
    <message>
        <source>Cet emprunteur est introuvable dans la base des emprunteurs</source>
        <translation>This borrower cannot be found in the borrower database</translation>
    </message>
    <message>
        <source>Le choix d&apos;un livre est obligatoire.</source>
        <translation>Choosing a book is required.</translation>
    </message>
    <message>
        <source>La date du prêt est obligatoire</source>
        <translation>The loan date is required</translation>
    </message>
    <message>
        <source>Le format de la date de prêt est incorrect (%1).</source>
        <translation>The format of the loan date is wrong (%1).</translation>
    </message>
    <message>
        <source>La format de la date due est incorrect (%1).</source>
        <translation>The format of the due date is wrong (%1).</translation>
    </message>
    <message>
        <source>La format de la date de retour est incorrect (%1).</source>
        <translation>The format of the return date is wrong (%1).</translation>
    </message>
    <message>
        <source>La date due est antérieure à celle du prêt.</source>
        <translation>The due date is before the loan date.</translation>
    </message>
    <message>
        <source>La date de retour est antérieure à celle du prêt.</source>
        <translation>The return date is before the loan date.</translation>
    </message>
    <message>
        <source>La date de retour est dans le futur.</source>
        <translation>The return date is in the future.</translation>
    </message>
</context>
<context>
    <name>TLoanCommands</name>
    <message>
        <source>Exporter les échéances vers un agenda...</source>
        <translation>Export the due dates to a calendar...</translation>
    </message>
    <message>
        <source>Exporter les échéances</source>
        <translation>Export the due dates</translation>
    </message>
    <message>
        <source>Agenda iCalendar (*.ics)</source>
        <translation>iCalendar calendar (*.ics)</translation>
    </message>
</context>
<context>
    <name>TLoanDelay</name>
    <message>
        <source>Retard</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remainder</translation>
    </message>
</context>
<context>
    <name>TLoanFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de prêt valide.</source>
        <translation>The file %1 is not a valid loan file.</translation>
    </message>
    <message>
        <source>Ouverture de la base des prêts</source>
        <translation>Opening the loan database</translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (prêt no %2).</source>
        <translation>The file %1 is corrupted (loan no. %2).</translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du prêt no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation>The file %1 is incomplete: it stops in the middle of loan no. %2, kept as far as it could be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 prêt(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation>The file %1 holds %3 more loan(s) than the %2 its header announces: they were read too.</translation>
    </message>
    <message>
        <source>Sauvegarde de la base des prêts</source>
        <translation>Saving the loan database</translation>
    </message>
    <message>
        <source>le prêt de « %1 »</source>
        <translation>the loan of &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TLockForm</name>
    <message>
        <source>Configuration des verrouillages</source>
        <translation>Lock configuration</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Verrouiller la base de livres</source>
        <translation>Lock the book database</translation>
    </message>
    <message>
        <source>Verrouiller la base d&apos;auteurs</source>
        <translation>Lock the author database</translation>
    </message>
    <message>
        <source>Verrouiller la base de prêts</source>
        <translation>Lock the loan database</translation>
    </message>
    <message>
        <source>Verrouiller la base d&apos;emprunteurs</source>
        <translation>Lock the borrower database</translation>
    </message>
    <message>
        <source>Verrouiller l&apos;impression</source>
        <translation>Lock printing</translation>
    </message>
    <message>
        <source>Verrouiller les imports et exports</source>
        <translation>Lock imports and exports</translation>
    </message>
    <message>
        <source>Verrouiller les options</source>
        <translation>Lock the options</translation>
    </message>
    <message>
        <source>Revérouillage automatique en sortie</source>
        <translation>Lock again automatically on exit</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verrouiller</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Les deux mots de passe doivent être égaux</source>
        <translation>The two passwords must be the same</translation>
    </message>
</context>
<context>
    <name>TLookupAuthorNames</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
</context>
<context>
    <name>TLookupChain</name>
    <message>
        <source>Aucune source de recherche n&apos;est disponible.</source>
        <translation>No search source is available.</translation>
    </message>
    <message>
        <source>Ces sources n&apos;ont pas pu répondre :</source>
        <translation>These sources could not answer:</translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation>Search cancelled.</translation>
    </message>
</context>
<context>
    <name>TLookupMerge</name>
    <message>
        <source>Ignorer ce champ</source>
        <translation>Ignore this field</translation>
    </message>
    <message>
        <source>Ignorer tous les champs</source>
        <translation>Ignore all the fields</translation>
    </message>
    <message>
        <source>Accepter tous les champs</source>
        <translation>Accept all the fields</translation>
    </message>
    <message>
        <source>aucun livre n&apos;a été ajouté.</source>
        <translation>no book was added.</translation>
    </message>
    <message>
        <source>Impossible de copier l&apos;image &quot;%1&quot; dans &quot;%2&quot; : %3</source>
        <translation>Cannot copy the picture &quot;%1&quot; to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>le livre n&apos;a pas été modifié.</source>
        <translation>the book was not changed.</translation>
    </message>
</context>
<context>
    <name>TLookupRules</name>
    <message>
        <source>%1 (déjà dans la base)</source>
        <translation>%1 (already in the database)</translation>
    </message>
    <message>
        <source>Aucun livre n&apos;a été trouvé</source>
        <translation>No book was found</translation>
    </message>
    <message>
        <source>Nombre total de livres trouvés : %1</source>
        <translation>Total number of books found: %1</translation>
    </message>
    <message>
        <source>Une seule page de résultat affichée</source>
        <translation>Only one result page shown</translation>
    </message>
    <message>
        <source>Page de résultat affichée : %1/%2</source>
        <translation>Result page shown: %1/%2</translation>
    </message>
    <message>
        <source>Ajout de %1 nouveaux livres</source>
        <translation>Adding %1 new books</translation>
    </message>
    <message>
        <source>Ajout d&apos;un nouveau livre</source>
        <translation>Adding a new book</translation>
    </message>
    <message>
        <source>Recherche d&apos;un livre sur le Web</source>
        <translation>Looking for a book on the Web</translation>
    </message>
    <message>
        <source>Merci de sélectionner au moins un livre avant de valider cette fenêtre</source>
        <translation>Please select at least one book before confirming this window</translation>
    </message>
</context>
<context>
    <name>TLookupTransport</name>
    <message>
        <source>Le service ne répond plus depuis %1 secondes.</source>
        <translation>The service has not answered for %1 seconds.</translation>
    </message>
    <message>
        <source>Adresse du service incorrecte.</source>
        <translation>Wrong service address.</translation>
    </message>
    <message>
        <source>La réponse du service dépasse la taille permise (%1 Mio).</source>
        <translation>The service&apos;s answer exceeds the allowed size (%1 MiB).</translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message>
        <source>Redirection refusée vers une adresse non sûre : %1</source>
        <translation>Redirection refused to an unsafe address: %1</translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation>Too many redirections.</translation>
    </message>
    <message>
        <source>Échec de la liaison avec le service : %1</source>
        <translation>Failed to reach the service: %1</translation>
    </message>
</context>
<context>
    <name>TMailMessage</name>
    <message>
        <source>L&apos;adresse de courriel &quot;%1&quot; n&apos;est pas valide.</source>
        <translation>The e-mail address &quot;%1&quot; is not valid.</translation>
    </message>
    <message>
        <source>Une adresse de courriel ne peut pas contenir de saut de ligne.</source>
        <translation>An e-mail address cannot contain a line break.</translation>
    </message>
    <message>
        <source>Aucune adresse de courriel n&apos;est indiquée.</source>
        <translation>No e-mail address is given.</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Tomary</source>
        <translation>Tomary</translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation>Book database</translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation>Author database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Fi&amp;chier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bases récentes</source>
        <translation>&amp;Recent databases</translation>
    </message>
    <message>
        <source>&amp;Importer</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>E&amp;xporter</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>I&amp;mprimer</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>L&amp;ivre</source>
        <translation>B&amp;ook</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Pictures</translation>
    </message>
    <message>
        <source>A&amp;uteur</source>
        <translation>A&amp;uthor</translation>
    </message>
    <message>
        <source>&amp;Prêt</source>
        <translation>&amp;Loan</translation>
    </message>
    <message>
        <source>&amp;Emprunteur</source>
        <translation>&amp;Borrower</translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Divers</source>
        <translation>&amp;Miscellaneous</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rechercher...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Affiche les images / la liste</source>
        <translation>Shows the pictures / the list</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts déjà rendus</source>
        <translation>Hides/shows the loans already returned</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts en cours qui ne sont pas hors délai</source>
        <translation>Hides/shows the loans in progress that are not overdue</translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>&amp;Fusionner...</source>
        <translation>&amp;Merge...</translation>
    </message>
    <message>
        <source>S&amp;auvegarder...</source>
        <translation>B&amp;ack up...</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>&amp;Gérer les bases récentes...</source>
        <translation>&amp;Manage the recent databases...</translation>
    </message>
    <message>
        <source>Shift+F3</source>
        <translation>Shift+F3</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Livres...</source>
        <translation>&amp;Books...</translation>
    </message>
    <message>
        <source>&amp;Auteurs...</source>
        <translation>&amp;Authors...</translation>
    </message>
    <message>
        <source>&amp;Prêts...</source>
        <translation>&amp;Loans...</translation>
    </message>
    <message>
        <source>&amp;Emprunteurs...</source>
        <translation>&amp;Borrowers...</translation>
    </message>
    <message>
        <source>&amp;Sélection de livres...</source>
        <translation>&amp;Book selection...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Info&amp;rmations...</source>
        <translation>Info&amp;rmation...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Verrouiller...</source>
        <translation>&amp;Lock...</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Déverrouiller...</source>
        <translation>&amp;Unlock...</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Q&amp;uitter sans sauver</source>
        <translation>Q&amp;uit without saving</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Importer...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Enlever</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Dupliquer...</source>
        <translation>&amp;Duplicate...</translation>
    </message>
    <message>
        <source>Tra&amp;nsférer...</source>
        <translation>Tra&amp;nsfer...</translation>
    </message>
    <message>
        <source>Imp&amp;rimer...</source>
        <translation>P&amp;rint...</translation>
    </message>
    <message>
        <source>&amp;Voir les liens invalides</source>
        <translation>&amp;Show the broken links</translation>
    </message>
    <message>
        <source>&amp;Réparer les liens invalides...</source>
        <translation>&amp;Repair the broken links...</translation>
    </message>
    <message>
        <source>Supprimer les liens &amp;invalides...</source>
        <translation>Delete the &amp;broken links...</translation>
    </message>
    <message>
        <source>&amp;Supprimer tous les liens...</source>
        <translation>&amp;Delete all the links...</translation>
    </message>
    <message>
        <source>&amp;Prêter...</source>
        <translation>&amp;Lend...</translation>
    </message>
    <message>
        <source>Prêter à</source>
        <translation>Lend to</translation>
    </message>
    <message>
        <source>M&amp;odifier le prêt...</source>
        <translation>E&amp;dit the loan...</translation>
    </message>
    <message>
        <source>&amp;Clôturer le prêt</source>
        <translation>&amp;Close the loan</translation>
    </message>
    <message>
        <source>Ré&amp;server...</source>
        <translation>Re&amp;serve...</translation>
    </message>
    <message>
        <source>Réserver à</source>
        <translation>Reserve for</translation>
    </message>
    <message>
        <source>Ann&amp;uler la réservation</source>
        <translation>Cancel the reser&amp;vation</translation>
    </message>
    <message>
        <source>Effacer &amp;tout</source>
        <translation>Clear &amp;all</translation>
    </message>
    <message>
        <source>&amp;Remplir</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>&amp;Purger</source>
        <translation>&amp;Purge</translation>
    </message>
    <message>
        <source>Imp&amp;orter...</source>
        <translation>Imp&amp;ort...</translation>
    </message>
    <message>
        <source>&amp;Clôturer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>E&amp;nvoyer les courriels de relance</source>
        <translation>Se&amp;nd the reminder e-mails</translation>
    </message>
    <message>
        <source>E&amp;nvoyer un courriel de relance</source>
        <translation>Se&amp;nd a reminder e-mail</translation>
    </message>
    <message>
        <source>&amp;Rechercher un livre...</source>
        <translation>&amp;Search for a book...</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Annuler la réservation</source>
        <translation>&amp;Cancel the reservation</translation>
    </message>
    <message>
        <source>&amp;Remplacer...</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&amp;Gérer les codes de prix...</source>
        <translation>&amp;Manage the price codes...</translation>
    </message>
    <message>
        <source>&amp;Appliquer les codes de prix</source>
        <translation>&amp;Apply the price codes</translation>
    </message>
    <message>
        <source>Ré&amp;tablir les dimensions...</source>
        <translation>Rese&amp;t the dimensions...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>V&amp;oir le site web</source>
        <translation>Visit the &amp;web site</translation>
    </message>
    <message>
        <source>Vo&amp;ir la page sur Tomary</source>
        <translation>V&amp;iew the Tomary page</translation>
    </message>
    <message>
        <source>&amp;Faire un don</source>
        <translation>&amp;Donate</translation>
    </message>
    <message>
        <source>&amp;Vérifier les mises à jour</source>
        <translation>&amp;Check for updates</translation>
    </message>
    <message>
        <source>A &amp;propos...</source>
        <translation>A&amp;bout...</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Delete the selection</translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>Copier la sélection</source>
        <translation>Copy the selection</translation>
    </message>
    <message>
        <source>Nouvelle base</source>
        <translation>New database</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Sélection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Cette commande n&apos;est pas encore disponible dans cette version de Tomary.</source>
        <translation>This command is not available yet in this version of Tomary.</translation>
    </message>
</context>
<context>
    <name>TMediaSupport</name>
    <message>
        <source> animée[x%1]</source>
        <translation> animated[x%1]</translation>
    </message>
</context>
<context>
    <name>TNativeFileWriter</name>
    <message>
        <source>Disque plein : il ne reste plus de place dans %1. Le fichier précédent est intact ; libérez de la place puis enregistrez à nouveau.</source>
        <translation>Disk full: there is no space left in %1. The previous file is intact; free some space and save again.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire : il ne sera pas remplacé.</source>
        <translation>%1 is not a regular file: it will not be replaced.</translation>
    </message>
    <message>
        <source>Le dossier %1 est protégé en écriture.</source>
        <translation>The folder %1 is write-protected.</translation>
    </message>
    <message>
        <source>Aucune copie de sécurité ne peut être écrite dans %1 : %2</source>
        <translation>No safety copy can be written in %1: %2</translation>
    </message>
    <message>
        <source>Aucune copie de sécurité de %1 n&apos;a pu être faite dans %2 : le fichier n&apos;a pas été modifié.</source>
        <translation>No safety copy of %1 could be made in %2: the file was not changed.</translation>
    </message>
    <message>
        <source>Le contenu précédent est conservé dans %1.</source>
        <translation>The previous content is kept in %1.</translation>
    </message>
</context>
<context>
    <name>TNativeSave</name>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être enregistré :<byte value="xd"/>
%2</source>
        <translation>The file %1 could not be saved:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Certains caractères n&apos;existent pas dans le jeu de caractères des fichiers de Tomary (Windows-1252) : ils seront remplacés par « ? » dans %1.</source>
        <translation>Some characters do not exist in the character set of Tomary&apos;s files (Windows-1252): they will be replaced by &quot;?&quot; in %1.</translation>
    </message>
    <message>
        <source>l&apos;en-tête du fichier</source>
        <translation>the file header</translation>
    </message>
    <message>
        <source>%1 : « %2 » deviendra « %3 » (perdus : %4)</source>
        <translation>%1: &quot;%2&quot; will become &quot;%3&quot; (lost: %4)</translation>
    </message>
    <message>
        <source>et %1 autres textes</source>
        <translation>and %1 other texts</translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer malgré tout ?</source>
        <translation>Do you want to save anyway?</translation>
    </message>
</context>
<context>
    <name>TOpenLibrarySource</name>
    <message>
        <source>L&apos;adresse d&apos;Open Library doit être de la forme https://hôte : %1</source>
        <translation>The Open Library address must have the form https://host: %1</translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation>Type an ISBN or EAN code.</translation>
    </message>
    <message>
        <source>Identifiant Open Library inconnu : %1</source>
        <translation>Unknown Open Library identifier: %1</translation>
    </message>
</context>
<context>
    <name>TOptionsEmailTemplateForm</name>
    <message>
        <source>Editer les modèles de courriel</source>
        <translation>Edit the e-mail templates</translation>
    </message>
    <message>
        <source>Modèle simple</source>
        <translation>Simple template</translation>
    </message>
    <message>
        <source>Courriel envoyé lorsqu&apos;un seul prêt de l&apos;emprunteur est hors délai.</source>
        <translation>E-mail sent when only one loan of the borrower is overdue.</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Modèle de type liste</source>
        <translation>List template</translation>
    </message>
    <message>
        <source>Courriel envoyé lorsque plusieurs prêts de l&apos;emprunteur sont hors délai. La ligne commençant par @ se répète pour chacun d&apos;eux.</source>
        <translation>E-mail sent when several loans of the borrower are overdue. The line starting with @ is repeated for each of them.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Serveur SMTP</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Utiliser le protocole TLS</source>
        <translation>Use the TLS protocol</translation>
    </message>
    <message>
        <source>Adresse de l&apos;expéditeur</source>
        <translation>Sender&apos;s address</translation>
    </message>
    <message>
        <source>Nom de l&apos;expéditeur</source>
        <translation>Sender&apos;s name</translation>
    </message>
    <message>
        <source>Envoyer une copie des courriels à l&apos;expéditeur</source>
        <translation>Send a copy of the e-mails to the sender</translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation>Test the connection</translation>
    </message>
    <message>
        <source>Modèles par défaut</source>
        <translation>Default templates</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Insérer un champ</source>
        <translation>Insert a field</translation>
    </message>
    <message>
        <source>Cette option nécessite l&apos;installation préalable de librairies complémentaires. Pour plus de précisions, consultez l&apos;aide en ligne du logiciel à la page &quot;Les fichiers&quot;.</source>
        <translation>This option needs additional libraries to be installed first. For more details, see the program&apos;s online help on the page &quot;The files&quot;.</translation>
    </message>
    <message>
        <source>Merci de remplir le champ suivant afin de compléter le paramétrage de la fonction</source>
        <translation>Please fill in the following field to complete the settings of the function</translation>
    </message>
    <message>
        <source>Le corps du modèle de type liste doit contenir une ligne commençant par le caractère @.<byte value="xd"/>
Elle se répètera pour chaque prêt hors délai signalé dans le courriel.</source>
        <translation>The body of a list template must contain a line starting with the @ character.<byte value="xd"/>
It will be repeated for each overdue loan the e-mail reports.</translation>
    </message>
    <message>
        <source>Le port du serveur SMTP doit être un nombre de 1 à 65535.</source>
        <translation>The SMTP server&apos;s port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>L&apos;adresse de l&apos;expéditeur n&apos;est pas une adresse de courriel valide.</source>
        <translation>The sender&apos;s address is not a valid e-mail address.</translation>
    </message>
    <message>
        <source>Le nom d&apos;utilisateur et le mot de passe ne sont envoyés qu&apos;après le passage en connexion chiffrée (TLS) : si le serveur ne la propose pas, les courriels ne partiront pas.</source>
        <translation>The user name and the password are sent only after switching to an encrypted connection (TLS): if the server does not offer one, the e-mails will not leave.</translation>
    </message>
    <message>
        <source>La connexion au serveur de messagerie %1 a réussi.</source>
        <translation>The connection to the mail server %1 succeeded.</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Bases utilisées</source>
        <translation>Databases in use</translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation>Book database</translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation>Author database</translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation>Loan database</translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation>Borrower database</translation>
    </message>
    <message>
        <source>Type de notation</source>
        <translation>Rating type</translation>
    </message>
    <message>
        <source>Liste de mots</source>
        <translation>List of words</translation>
    </message>
    <message>
        <source>Note sur 20</source>
        <translation>Rating out of 20</translation>
    </message>
    <message>
        <source>Texte libre</source>
        <translation>Free text</translation>
    </message>
    <message>
        <source>Monnaie des prix saisis</source>
        <translation>Currency of the prices typed</translation>
    </message>
    <message>
        <source>Vérifier la validité des codes ISBN et EAN</source>
        <translation>Check that ISBN and EAN codes are valid</translation>
    </message>
    <message>
        <source>Le numéro d&apos;un livre doit être unique</source>
        <translation>A book&apos;s number must be unique</translation>
    </message>
    <message>
        <source>Saisir les mots-clés dans une liste des mots-clés existants</source>
        <translation>Type the keywords from a list of the existing keywords</translation>
    </message>
    <message>
        <source>Rechercher une nouvelle version au démarrage</source>
        <translation>Look for a new version at start</translation>
    </message>
    <message>
        <source>Proposer la liste des bases récentes au démarrage</source>
        <translation>Offer the list of recent databases at start</translation>
    </message>
    <message>
        <source>Conserver une copie « .old » de chaque base avant de l&apos;enregistrer</source>
        <translation>Keep an &quot;.old&quot; copy of each database before saving it</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Remplacer les champs vides par :</source>
        <translation>Replace the empty fields by:</translation>
    </message>
    <message>
        <source>Affichage des noms</source>
        <translation>Name display</translation>
    </message>
    <message>
        <source>Nom avant le prénom</source>
        <translation>Last name before first name</translation>
    </message>
    <message>
        <source>Casse des noms</source>
        <translation>Case of last names</translation>
    </message>
    <message>
        <source>Telle que saisie</source>
        <translation>As typed</translation>
    </message>
    <message>
        <source>minuscules</source>
        <translation>lower case</translation>
    </message>
    <message>
        <source>MAJUSCULES</source>
        <translation>UPPER CASE</translation>
    </message>
    <message>
        <source>Mixte</source>
        <translation>Mixed</translation>
    </message>
    <message>
        <source>Casse des prénoms</source>
        <translation>Case of first names</translation>
    </message>
    <message>
        <source>Casse des pseudonymes</source>
        <translation>Case of pen names</translation>
    </message>
    <message>
        <source>Casse des rôles</source>
        <translation>Case of roles</translation>
    </message>
    <message>
        <source>La recherche rapide porte sur</source>
        <translation>The quick search looks at</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Noms</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Titres</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Mots-clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Un double-clic sur un livre d&apos;un auteur, un prêt d&apos;un emprunteur ou un résultat de recherche ouvre l&apos;éditeur</source>
        <translation>A double click on a book of an author, a loan of a borrower or a search result opens the editor</translation>
    </message>
    <message>
        <source>Chercher une image introuvable sur les autres lecteurs</source>
        <translation>Look for a missing picture on the other drives</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Afficher les dégradés</source>
        <translation>Show the gradients</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Afficher les notes sous forme d&apos;étoiles</source>
        <translation>Show the ratings as stars</translation>
    </message>
    <message>
        <source>Afficher les icônes des onglets</source>
        <translation>Show the tab icons</translation>
    </message>
    <message>
        <source>Fenêtre principale redimensionnable</source>
        <translation>Resizable main window</translation>
    </message>
    <message>
        <source>Afficher le détail de l&apos;élément courant</source>
        <translation>Show the details of the current item</translation>
    </message>
    <message>
        <source>Afficher le nombre d&apos;éléments de chaque groupe</source>
        <translation>Show the number of items of each group</translation>
    </message>
    <message>
        <source>Groupes réduits au démarrage</source>
        <translation>Groups collapsed at start</translation>
    </message>
    <message>
        <source>Aligner à droite les champs suivis d&apos;une unité</source>
        <translation>Align right the fields followed by a unit</translation>
    </message>
    <message>
        <source>Lignes de groupe</source>
        <translation>Group lines</translation>
    </message>
    <message>
        <source>Couleur...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>Mosaïque d&apos;images</source>
        <translation>Picture wall</translation>
    </message>
    <message>
        <source>Taille de la cellule = 100</source>
        <translation>Cell size = 100</translation>
    </message>
    <message>
        <source>Marge de la cellule = 4</source>
        <translation>Cell margin = 4</translation>
    </message>
    <message>
        <source>Liens externes</source>
        <translation>External links</translation>
    </message>
    <message>
        <source>Stockage des liens</source>
        <translation>Links storage</translation>
    </message>
    <message>
        <source>Absolu</source>
        <translation>Absolute</translation>
    </message>
    <message>
        <source>Relatif au répertoire du logiciel</source>
        <translation>Relative to the program folder</translation>
    </message>
    <message>
        <source>Répertoire des bases fixes</source>
        <translation>Folder of the fixed databases</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Images des livres</source>
        <translation>Book pictures</translation>
    </message>
    <message>
        <source>Images des auteurs</source>
        <translation>Author pictures</translation>
    </message>
    <message>
        <source>Vérifier les liens externes au chargement des bases</source>
        <translation>Check the external links when the databases are loaded</translation>
    </message>
    <message>
        <source>Ne pas avertir des liens manquants ou remplacés</source>
        <translation>Do not warn about missing or replaced links</translation>
    </message>
    <message>
        <source>Réparer les liens invalides</source>
        <translation>Repair the broken links</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Imprimer le titre</source>
        <translation>Print the title</translation>
    </message>
    <message>
        <source>Personnalisation du titre</source>
        <translation>Custom title</translation>
    </message>
    <message>
        <source>Imprimer les en-têtes de colonnes</source>
        <translation>Print the column headers</translation>
    </message>
    <message>
        <source>Imprimer le nombre d&apos;éléments</source>
        <translation>Print the number of items</translation>
    </message>
    <message>
        <source>Imprimer le pied de page</source>
        <translation>Print the footer</translation>
    </message>
    <message>
        <source>Lignes verticales</source>
        <translation>Vertical lines</translation>
    </message>
    <message>
        <source>Lignes horizontales</source>
        <translation>Horizontal lines</translation>
    </message>
    <message>
        <source>Bordure du tableau</source>
        <translation>Table border</translation>
    </message>
    <message>
        <source>Orientation portrait</source>
        <translation>Portrait orientation</translation>
    </message>
    <message>
        <source>Répartir les lignes trop larges sur plusieurs pages</source>
        <translation>Spread the lines that are too wide over several pages</translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Arial, 12</source>
        <translation>Arial, 12</translation>
    </message>
    <message>
        <source>Police...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées = Automatique</source>
        <translation>Size of the printed columns = Automatic</translation>
    </message>
    <message>
        <source>Services Web</source>
        <translation>Web services</translation>
    </message>
    <message>
        <source>Site de recherche</source>
        <translation>Search site</translation>
    </message>
    <message>
        <source>Amazon (FR)</source>
        <translation>Amazon (FR)</translation>
    </message>
    <message>
        <source>Amazon (US)</source>
        <translation>Amazon (US)</translation>
    </message>
    <message>
        <source>Amazon (UK)</source>
        <translation>Amazon (UK)</translation>
    </message>
    <message>
        <source>Amazon (CA)</source>
        <translation>Amazon (CA)</translation>
    </message>
    <message>
        <source>Amazon (DE)</source>
        <translation>Amazon (DE)</translation>
    </message>
    <message>
        <source>Amazon (IT)</source>
        <translation>Amazon (IT)</translation>
    </message>
    <message>
        <source>Amazon (ES)</source>
        <translation>Amazon (ES)</translation>
    </message>
    <message>
        <source>Devise des prix</source>
        <translation>Currency of the prices</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>¥</source>
        <translation>¥</translation>
    </message>
    <message>
        <source>£</source>
        <translation>£</translation>
    </message>
    <message>
        <source>$CA</source>
        <translation>$CA</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Devise du site</source>
        <translation>Currency of the site</translation>
    </message>
    <message>
        <source>Utiliser les derniers taux de change</source>
        <translation>Use the latest exchange rates</translation>
    </message>
    <message>
        <source>Afficher le détail du livre trouvé</source>
        <translation>Show the details of the book found</translation>
    </message>
    <message>
        <source>Lancer la recherche à l&apos;ouverture de la fenêtre</source>
        <translation>Start the search when the window opens</translation>
    </message>
    <message>
        <source>Remplacer les valeurs existantes</source>
        <translation>Replace the existing values</translation>
    </message>
    <message>
        <source>Nom des images précédé de l&apos;auteur</source>
        <translation>Picture names preceded by the author</translation>
    </message>
    <message>
        <source>Nom des images sans espaces</source>
        <translation>Picture names without spaces</translation>
    </message>
    <message>
        <source>Remplacer les images existantes</source>
        <translation>Replace the existing pictures</translation>
    </message>
    <message>
        <source>Configuration Proxy</source>
        <translation>Proxy configuration</translation>
    </message>
    <message>
        <source>Clés du service...</source>
        <translation>Service keys...</translation>
    </message>
    <message>
        <source>Livres</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Les options ci-dessous dépendent de la base de livres actuellement chargée en mémoire :</source>
        <translation>The options below depend on the book database currently loaded in memory:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Indicateur 1</source>
        <translation>Flag 1</translation>
    </message>
    <message>
        <source>Indicateur 2</source>
        <translation>Flag 2</translation>
    </message>
    <message>
        <source>Indicateur 3</source>
        <translation>Flag 3</translation>
    </message>
    <message>
        <source>Indicateur 4</source>
        <translation>Flag 4</translation>
    </message>
    <message>
        <source>Libellé du champ personnalisé</source>
        <translation>Label of the custom field</translation>
    </message>
    <message>
        <source>Emplacement par défaut</source>
        <translation>Default location</translation>
    </message>
    <message>
        <source>Filtrer les rôles</source>
        <translation>Filter the roles</translation>
    </message>
    <message>
        <source>Répertoire des images</source>
        <translation>Picture folder</translation>
    </message>
    <message>
        <source>Ce répertoire remplace celui des images des livres pour réparer les liens de cette base.</source>
        <translation>This folder replaces the book pictures folder to repair the links of this database.</translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Création automatique d&apos;un auteur inconnu nommé par un livre</source>
        <translation>Create an unknown author named by a book automatically</translation>
    </message>
    <message>
        <source>Les listes de noms de l&apos;éditeur d&apos;auteurs omettent les auteurs déjà saisis</source>
        <translation>The name lists of the author editor leave out the authors already typed</translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation>Loans</translation>
    </message>
    <message>
        <source>Durée de prêt par défaut (jours)</source>
        <translation>Default loan length (days)</translation>
    </message>
    <message>
        <source>Jours d&apos;ouverture</source>
        <translation>Opening days</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Jours fériés ouvrés</source>
        <translation>Working public holidays</translation>
    </message>
    <message>
        <source>Sous-menus « Prêter à » avec la liste des emprunteurs</source>
        <translation>&quot;Lend to&quot; sub-menus with the list of borrowers</translation>
    </message>
    <message>
        <source>Fenêtre de prêt ouverte déployée</source>
        <translation>Loan window opens expanded</translation>
    </message>
    <message>
        <source>Autoriser les réservations</source>
        <translation>Allow reservations</translation>
    </message>
    <message>
        <source>Expiration (jours, 0 = jamais) :</source>
        <translation>Expiry (days, 0 = never):</translation>
    </message>
    <message>
        <source>Couleurs des prêts</source>
        <translation>Loan colours</translation>
    </message>
    <message>
        <source>Prêt en retard</source>
        <translation>Overdue loan</translation>
    </message>
    <message>
        <source>Prêt rendu</source>
        <translation>Returned loan</translation>
    </message>
    <message>
        <source>Couleurs des livres</source>
        <translation>Book colours</translation>
    </message>
    <message>
        <source>Livre en retard</source>
        <translation>Overdue book</translation>
    </message>
    <message>
        <source>Livre prêté</source>
        <translation>Lent book</translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Utilisation des même couleurs que pour les livres pour repérer les prêts</source>
        <translation>Use the same colours as for the books to spot the loans</translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation>Borrowers</translation>
    </message>
    <message>
        <source>Création automatique d&apos;un emprunteur inconnu nommé par un prêt</source>
        <translation>Create an unknown borrower named by a loan automatically</translation>
    </message>
    <message>
        <source>Prêts en cours par emprunteur (0 = illimité)</source>
        <translation>Loans in progress per borrower (0 = no limit)</translation>
    </message>
    <message>
        <source>Courriel de relance en cas de prêt hors délai</source>
        <translation>Reminder e-mail for an overdue loan</translation>
    </message>
    <message>
        <source>Délai avant la première relance (jours)</source>
        <translation>Delay before the first reminder (days)</translation>
    </message>
    <message>
        <source>Relances multiples</source>
        <translation>Several reminders</translation>
    </message>
    <message>
        <source>Délai entre deux relances (jours)</source>
        <translation>Delay between two reminders (days)</translation>
    </message>
    <message>
        <source>Relances envoyées automatiquement au démarrage</source>
        <translation>Reminders sent automatically at start</translation>
    </message>
    <message>
        <source>Résumé après l&apos;envoi</source>
        <translation>Summary after sending</translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Utilisation d&apos;une autre base d&apos;emprunteur</source>
        <translation>Use of another borrower database</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cliquez pour modifier les couleurs de fond et
la couleur et le style de la fonte</source>
        <translation>Click to change the background colours and
the font&apos;s colour and style</translation>
    </message>
    <message>
        <source>Taille de la cellule = %1</source>
        <translation>Cell size = %1</translation>
    </message>
    <message>
        <source>Marge de la cellule = %1</source>
        <translation>Cell margin = %1</translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées = %1</source>
        <translation>Size of the printed columns = %1</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Image de l&apos;indicateur (16 × 16 pixels)</source>
        <translation>Flag picture (16 × 16 pixels)</translation>
    </message>
    <message>
        <source>Image de l&apos;indicateur</source>
        <translation>Flag picture</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.ico *.gif *.jpg *.jpeg)</source>
        <translation>Pictures (*.bmp *.png *.ico *.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Voulez-vous supprimer l&apos;image associée à cet indicateur ?</source>
        <translation>Do you want to delete the picture of this flag?</translation>
    </message>
    <message>
        <source>L&apos;image doit mesurer 16 pixels de large et de haut</source>
        <translation>The picture must be 16 pixels wide and high</translation>
    </message>
    <message>
        <source>Base des emprunteurs partagée</source>
        <translation>Shared borrower database</translation>
    </message>
    <message>
        <source>Base des emprunteurs (*.emp)</source>
        <translation>Borrower database (*.emp)</translation>
    </message>
    <message>
        <source>Sources de recherche, dans l&apos;ordre où elles sont interrogées :</source>
        <translation>Search sources, in the order they are asked:</translation>
    </message>
    <message>
        <source>Un code est cherché dans chaque source cochée, dans cet ordre, jusqu&apos;à ce que l&apos;une le trouve ; l&apos;auteur et le titre sont cherchés dans la première.</source>
        <translation>A code is looked up in each ticked source, in this order, until one finds it; an author and title are searched in the first.</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>TOptionsModel</name>
    <message>
        <source>Le répertoire doit être relatif pour que le stockage des liens soit opérationnel</source>
        <translation>The folder must be relative for the link storage to work</translation>
    </message>
    <message>
        <source>Le répertoire doit être absolu pour que le stockage des liens soit opérationnel</source>
        <translation>The folder must be absolute for the link storage to work</translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation>The folder cannot be found</translation>
    </message>
    <message>
        <source>Vous ne pouvez activer les courriels de relance sans avoir configurer au préalable les modèles de courriel et le serveur SMTP à utiliser.</source>
        <translation>You cannot turn the reminder e-mails on without first setting up the e-mail templates and the SMTP server to use.</translation>
    </message>
    <message>
        <source>Utilisez le bouton &apos;Editer les modèles&apos; pour accéder à ces paramètres.</source>
        <translation>Use the &apos;Edit the templates&apos; button to reach these settings.</translation>
    </message>
    <message>
        <source>Nombre de liens correctement convertis = %1</source>
        <translation>Number of links converted correctly = %1</translation>
    </message>
    <message>
        <source>Nombre de liens ne pouvant être convertis = %1</source>
        <translation>Number of links that cannot be converted = %1</translation>
    </message>
    <message>
        <source>Nombre de liens déjà conforme = %1</source>
        <translation>Number of links already right = %1</translation>
    </message>
    <message>
        <source>Si vous utilisez d&apos;autres bases de livres, il vous faudra déplacer leurs images manuellement puis utiliser les fonctions de réparation des liens du logiciel.</source>
        <translation>If you use other book databases, you will have to move their pictures by hand and then use the program&apos;s link repair functions.</translation>
    </message>
    <message>
        <source>Les emprunteurs n&apos;ont pu être enregistrés dans leur fichier actuel : la base des emprunteurs n&apos;a pas été changée, afin de conserver vos modifications.</source>
        <translation>The borrowers could not be saved in their current file: the borrower database was not changed, so that your changes are kept.</translation>
    </message>
    <message>
        <source>Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens externes ?</source>
        <translation>Do you want to apply the change of the external links storage to the databases in memory?</translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès vers la base de livres ne permet pas un stockage relatif.</source>
        <translation>The path to the book database does not allow relative storage.</translation>
    </message>
</context>
<context>
    <name>TOptionsProxyForm</name>
    <message>
        <source>Configuration du proxy</source>
        <translation>Proxy configuration</translation>
    </message>
    <message>
        <source>Serveur proxy</source>
        <translation>Proxy server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Aucun trousseau de clés n&apos;a répondu : le mot de passe ne sera gardé que pendant cette session.</source>
        <translation>No keyring answered: the password will only be kept for this session.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TOptionsServiceKeysForm</name>
    <message>
        <source>Clés du service</source>
        <translation>Service keys</translation>
    </message>
    <message>
        <source>Clé d&apos;accès</source>
        <translation>Access key</translation>
    </message>
    <message>
        <source>Clé secrète</source>
        <translation>Secret key</translation>
    </message>
    <message>
        <source>Afficher la clé secrète</source>
        <translation>Show the secret key</translation>
    </message>
    <message>
        <source>Aucun trousseau de clés n&apos;a répondu : les clés ne seront gardées que pendant cette session.</source>
        <translation>No keyring answered: the keys will only be kept for this session.</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La recherche en ligne interroge le service web du catalogue avec vos propres clés, obtenues en vous inscrivant auprès du service ; Google Books accepte aussi une clé de votre compte Google. Elles sont gardées dans le trousseau de clés du bureau, jamais dans le fichier de configuration.</source>
        <translation>The online lookup asks the catalogue&apos;s web service with your own keys, which you get by registering with the service; Google Books also accepts a key of your Google account. They are kept in the desktop&apos;s keyring, never in the configuration file.</translation>
    </message>
    <message>
        <source>Clé Google Books</source>
        <translation>Google Books key</translation>
    </message>
    <message>
        <source>Facultative : sans clé, le quota partagé s&apos;applique</source>
        <translation>Optional: without a key, the shared quota applies</translation>
    </message>
</context>
<context>
    <name>TPictureArea</name>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
</context>
<context>
    <name>TPictureForm</name>
    <message>
        <source>Choix d&apos;une image</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Lien de l&apos;image</source>
        <translation>Picture link</translation>
    </message>
    <message>
        <source>Adresse Web de l&apos;image à télécharger</source>
        <translation>Web address of the picture to download</translation>
    </message>
    <message>
        <source>Collage du presse papier dans la zone du lien</source>
        <translation>Paste the clipboard into the link box</translation>
    </message>
    <message>
        <source>Renommer le fichier</source>
        <translation>Rename the file</translation>
    </message>
    <message>
        <source>Nom du fichier image à appliquer après le téléchargement</source>
        <translation>Name of the picture file to use after the download</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1</source>
        <translation>Downloading: %1</translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation>The file %1 already exists, do you want to replace it?</translation>
    </message>
    <message>
        <source>Une erreur est apparue lors du téléchargement de l&apos;image</source>
        <translation>An error occurred while downloading the picture</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Downloading...</translation>
    </message>
</context>
<context>
    <name>TPictureFrame</name>
    <message>
        <source>Icône</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>%1
%2 x %3
%4, %5 bits, %6 couleurs
%7</source>
        <translation>%1
%2 x %3
%4, %5 bits, %6 colours
%7</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Afficher l&apos;image</source>
        <translation>Show the picture</translation>
    </message>
    <message>
        <source>Voir l&apos;image précédente</source>
        <translation>Show the previous picture</translation>
    </message>
    <message>
        <source>Voir l&apos;image suivante</source>
        <translation>Show the next picture</translation>
    </message>
    <message>
        <source>Ajouter un lien</source>
        <translation>Add a link</translation>
    </message>
    <message>
        <source>Ajouter un lien via Internet</source>
        <translation>Add a link from the Internet</translation>
    </message>
    <message>
        <source>Supprimer le lien</source>
        <translation>Delete the link</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Inverser</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Le lien avec le fichier &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation>The link to the file &apos;%1&apos; will be deleted. Do you want to go on?</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; va être renommé. Voulez vous continuer ?</source>
        <translation>The file &apos;%1&apos; will be renamed. Do you want to go on?</translation>
    </message>
    <message>
        <source>Saisir le nouveau nom du fichier %1</source>
        <translation>Type the new name of the file %1</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation>The file &apos;%1&apos; could not be renamed.</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
</context>
<context>
    <name>TPictureLinks</name>
    <message>
        <source>Nombre de liens correctement convertis = %1</source>
        <translation>Number of links converted correctly = %1</translation>
    </message>
    <message>
        <source>Nombre de liens ne pouvant être convertis = %1</source>
        <translation>Number of links that cannot be converted = %1</translation>
    </message>
    <message>
        <source>Nombre de liens déjà conforme = %1</source>
        <translation>Number of links already right = %1</translation>
    </message>
    <message>
        <source>Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement configuré (%1) ?<byte value="xd"/>
 - Cliquez sur &apos;Oui&apos; pour effectuer la recherche dans ce répertoire<byte value="xd"/>
 - Cliquez sur &apos;Non&apos; pour modifier cette option puis effectuer la recherche dans le nouveau répertoire choisi<byte value="xd"/>
 - Cliquez sur &apos;Annuler&apos; pour interrompre l&apos;opération</source>
        <translation>Do you want to use the default picture folder currently set (%1)?<byte value="xd"/>
 - Click &apos;Yes&apos; to search in this folder<byte value="xd"/>
 - Click &apos;No&apos; to change this option and then search in the new folder chosen<byte value="xd"/>
 - Click &apos;Cancel&apos; to stop the operation</translation>
    </message>
    <message>
        <source>Sélectionner le nouveau répertoire de recherche des images<byte value="xd"/>
Configuration actuelle : %1</source>
        <translation>Select the new folder where the pictures are looked for<byte value="xd"/>
Current setting: %1</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens de la base ?</source>
        <translation>Are you sure you want to delete all the links of the database?</translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens invalides de la base ?</source>
        <translation>Are you sure you want to delete all the broken links of the database?</translation>
    </message>
    <message>
        <source>Aucun lien n&apos;a été détruit</source>
        <translation>No link was removed</translation>
    </message>
    <message>
        <source>Un lien a été détruit</source>
        <translation>One link was removed</translation>
    </message>
    <message>
        <source>%1 liens ont été détruit</source>
        <translation>%1 links were removed</translation>
    </message>
    <message>
        <source>Vous venez de modifier l&apos;emplacement des images associées aux %1. Souhaitez vous déplacer les %2 images de la base courante vers le nouvel emplacement ?</source>
        <translation>You have just changed the location of the pictures of the %1. Do you want to move the %2 pictures of the current database to the new location?</translation>
    </message>
    <message>
        <source>Opération terminée. %1 images ont été déplacées dans le nouvel emplacement (%2)</source>
        <translation>Operation finished. %1 pictures were moved to the new location (%2)</translation>
    </message>
    <message>
        <source>%1 images sont restées à leur place : le nouvel emplacement contient déjà un fichier du même nom, ou elles n&apos;ont pu être déplacées.</source>
        <translation>%1 pictures stayed where they were: the new location already holds a file of the same name, or they could not be moved.</translation>
    </message>
    <message>
        <source>livres</source>
        <translation>books</translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation>authors</translation>
    </message>
</context>
<context>
    <name>TPriceCode</name>
    <message>
        <source>&lt;Toutes&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir remplacer le prix de certains livres de la base courante par celui donné par les codes de prix stocké en mémoire ?</source>
        <translation>Are you sure you want to replace the price of some books of the current database by the one given by the price codes held in memory?</translation>
    </message>
    <message>
        <source>%1 prix ont été mis à jour dans la base de livre courante</source>
        <translation>%1 prices were updated in the current book database</translation>
    </message>
    <message>
        <source>Aucun prix n&apos;a été mis à jour dans la base de livre courante</source>
        <translation>No price was updated in the current book database</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de codes de prix valide.</source>
        <translation>The file %1 is not a valid price code file.</translation>
    </message>
    <message>
        <source>Ouverture de la liste des codes de prix</source>
        <translation>Opening the list of price codes</translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (code de prix no %2).</source>
        <translation>The file %1 is corrupted (price code no. %2).</translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du code de prix no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation>The file %1 is incomplete: it stops in the middle of price code no. %2, kept as far as it could be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 code(s) de prix de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation>The file %1 holds %3 more price code(s) than the %2 its header announces: they were read too.</translation>
    </message>
    <message>
        <source>Sauvegarde de la liste des codes de prix</source>
        <translation>Saving the list of price codes</translation>
    </message>
    <message>
        <source>le code de prix de « %1 »</source>
        <translation>the price code of &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TPriceCodeForm</name>
    <message>
        <source>Gérer les codes de prix</source>
        <translation>Manage the price codes</translation>
    </message>
    <message>
        <source>Éditeur</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Nouvel éditeur</source>
        <translation>New publisher</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Nouvelle collection</source>
        <translation>New collection</translation>
    </message>
    <message>
        <source>Codes de prix</source>
        <translation>Price codes</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter un code</source>
        <translation>Add a code</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Supprimer le code</source>
        <translation>Delete the code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Effacer tous les codes affichés</source>
        <translation>Clear all the codes shown</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Veuillez saisir le nom du nouvel éditeur</source>
        <translation>Please type the name of the new publisher</translation>
    </message>
    <message>
        <source>Veuillez saisir le nom de la nouvelle collection</source>
        <translation>Please type the name of the new collection</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Impossible d&apos;imprimer : aucune imprimante n&apos;est disponible.</source>
        <translation>Cannot print: no printer is available.</translation>
    </message>
</context>
<context>
    <name>TProgressCancel</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TQuickFilterBar</name>
    <message>
        <source>Filtrage rapide de la base affichée</source>
        <translation>Quick filter of the database shown</translation>
    </message>
    <message>
        <source>ET logique</source>
        <translation>Logical AND</translation>
    </message>
    <message>
        <source>OU logique</source>
        <translation>Logical OR</translation>
    </message>
    <message>
        <source>Efface la zone de filtrage rapide</source>
        <translation>Clears the quick filter box</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts déjà rendus</source>
        <translation>Hides/shows the loans already returned</translation>
    </message>
    <message>
        <source>Masque/affiche les prêts en cours qui ne sont pas hors délai</source>
        <translation>Hides/shows the loans in progress that are not overdue</translation>
    </message>
    <message>
        <source>Rechercher...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>TRatings</name>
    <message>
        <source>Génial</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Très bien</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Bien</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Bof</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Nul</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Non défini</source>
        <translation>Undefined</translation>
    </message>
</context>
<context>
    <name>TRecentDatabase</name>
    <message>
        <source> (accès relatif)</source>
        <translation> (relative access)</translation>
    </message>
    <message>
        <source>%1 livres</source>
        <translation>%1 books</translation>
    </message>
</context>
<context>
    <name>TRecordFileFrame</name>
    <message>
        <source>Le fichier %1 provient d&apos;une version plus récente de Tomary (format %2) : il est lu comme un fichier au format %3, et ce que cette version ne connaît pas peut y manquer.</source>
        <translation>The file %1 comes from a newer version of Tomary (format %2): it is read as a file of format %3, and what this version does not know may be missing.</translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 : le corps du modèle de type liste ne contient pas de ligne commençant par le caractère @.</source>
        <translation>%1: the body of the list template contains no line starting with the @ character.</translation>
    </message>
    <message>
        <source>À : %1</source>
        <translation>To: %1</translation>
    </message>
    <message>
        <source>Copie : %1</source>
        <translation>Copy: %1</translation>
    </message>
    <message>
        <source>Objet : %1</source>
        <translation>Subject: %1</translation>
    </message>
    <message>
        <source>Nombre de courriels de relance envoyés = %1<byte value="xd"/>
Nombre de prêts hors délai concernés = %2/%3</source>
        <translation>Number of reminder e-mails sent = %1<byte value="xd"/>
Number of overdue loans concerned = %2/%3</translation>
    </message>
    <message>
        <source>Aucun courriel de relance n&apos;a été envoyé</source>
        <translation>No reminder e-mail was sent</translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés faute d&apos;adresse = %1</source>
        <translation>Number of e-mails not sent for lack of an address = %1</translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés suite à une erreur = %1</source>
        <translation>Number of e-mails not sent because of an error = %1</translation>
    </message>
    <message>
        <source>Confirmez-vous l&apos;envoi des courriels de relance ?</source>
        <translation>Do you confirm sending the reminder e-mails?</translation>
    </message>
    <message>
        <source>Aperçu des courriels de relance</source>
        <translation>Preview of the reminder e-mails</translation>
    </message>
    <message>
        <source>Envoi des courriels de relance en cours</source>
        <translation>Sending the reminder e-mails</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation>Borrower&apos;s first name</translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation>Borrower&apos;s code</translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation>Loan date</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>TReplace</name>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %1 du livre &apos;%2&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation>The string searched for was found in %1 of the book &apos;%2&apos;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %1 de l&apos;auteur &apos;%2&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation>The string searched for was found in %1 of the author &apos;%2&apos;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Nombre d&apos;occurrences remplacées : %1</source>
        <translation>Number of occurrences replaced: %1</translation>
    </message>
    <message>
        <source>Remplacement</source>
        <translation>Replacement</translation>
    </message>
    <message>
        <source>Nombre de valeurs rétablies : %1</source>
        <translation>Number of values restored: %1</translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation>Author&apos;s last name</translation>
    </message>
    <message>
        <source>le nom d&apos;un auteur</source>
        <translation>an author&apos;s last name</translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation>Author&apos;s first name</translation>
    </message>
    <message>
        <source>le prénom d&apos;un auteur</source>
        <translation>an author&apos;s first name</translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation>Author&apos;s pen name</translation>
    </message>
    <message>
        <source>le pseudo d&apos;un auteur</source>
        <translation>an author&apos;s pen name</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>le rôle</source>
        <translation>the role</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>le titre</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>le titre original</source>
        <translation>the original title</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>le format</source>
        <translation>the format</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>la collection</source>
        <translation>the collection</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>le genre</source>
        <translation>the genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>le code</source>
        <translation>the code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>le numéro</source>
        <translation>the number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>la taille</source>
        <translation>the size</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>l&apos;année de parution</source>
        <translation>the year of publication</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>la maison d&apos;édition</source>
        <translation>the publisher</translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation>Place of publication</translation>
    </message>
    <message>
        <source>le lieu d&apos;édition</source>
        <translation>the place of publication</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>le cycle</source>
        <translation>the series</translation>
    </message>
    <message>
        <source>No de cycle</source>
        <translation>Volume no.</translation>
    </message>
    <message>
        <source>le tome</source>
        <translation>the volume</translation>
    </message>
    <message>
        <source>Nombre pages</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>le nombre de pages</source>
        <translation>the number of pages</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>le prix</source>
        <translation>the price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Currency of the price</translation>
    </message>
    <message>
        <source>la monnaie du prix</source>
        <translation>the currency of the price</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>la cote</source>
        <translation>the value</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Currency of the value</translation>
    </message>
    <message>
        <source>la monnaie de la cote</source>
        <translation>the currency of the value</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>la localisation</source>
        <translation>the location</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>une partie du commentaire</source>
        <translation>part of the comment</translation>
    </message>
    <message>
        <source>Images (nom du fichier)</source>
        <translation>Pictures (file name)</translation>
    </message>
    <message>
        <source>une partie du nom du fichier image</source>
        <translation>part of the picture&apos;s file name</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>une partie du lien</source>
        <translation>part of a link</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>les dimensions</source>
        <translation>the dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>le poids</source>
        <translation>the weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>le résumé</source>
        <translation>the summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>les mots clés</source>
        <translation>the keywords</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>le lieu de naissance</source>
        <translation>the place of birth</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>le lieu de décès</source>
        <translation>the place of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>la nationalité</source>
        <translation>the nationality</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>la période</source>
        <translation>the period</translation>
    </message>
    <message>
        <source>Image (nom du fichier)</source>
        <translation>Picture (file name)</translation>
    </message>
</context>
<context>
    <name>TReplaceForm</name>
    <message>
        <source>Remplacer du texte</source>
        <translation>Replace text</translation>
    </message>
    <message>
        <source>Texte à rechercher</source>
        <translation>Text to look for</translation>
    </message>
    <message>
        <source>Chaîne de caractères à rechercher dans la base cible</source>
        <translation>String to look for in the target database</translation>
    </message>
    <message>
        <source>Texte de remplacement</source>
        <translation>Replacement text</translation>
    </message>
    <message>
        <source>Chaîne de caractères de remplacement</source>
        <translation>Replacement string</translation>
    </message>
    <message>
        <source>Cible</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Livres</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Tenir compte du filtrage</source>
        <translation>Take the filter into account</translation>
    </message>
    <message>
        <source>Permettre le remplacement d&apos;une partie d&apos;un champ</source>
        <translation>Allow replacing a part of a field</translation>
    </message>
    <message>
        <source>Ignorer la casse</source>
        <translation>Ignore case</translation>
    </message>
    <message>
        <source>Champs de la base des livres</source>
        <translation>Fields of the book database</translation>
    </message>
    <message>
        <source>Champs de la base des auteurs</source>
        <translation>Fields of the author database</translation>
    </message>
    <message>
        <source>&amp;Aperçu...</source>
        <translation>Pre&amp;view...</translation>
    </message>
    <message>
        <source>Chaque valeur qui serait remplacée, avant et après, sans rien modifier</source>
        <translation>Each value that would be replaced, before and after, without changing anything</translation>
    </message>
    <message>
        <source>A&amp;nnuler le dernier remplacement</source>
        <translation>U&amp;ndo the last replacement</translation>
    </message>
    <message>
        <source>Rétablit les valeurs modifiées par le dernier remplacement, jusqu&apos;au prochain enregistrement de la base</source>
        <translation>Restores the values changed by the last replacement, until the database is next saved</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TReplacePreviewForm</name>
    <message>
        <source>Aperçu du remplacement</source>
        <translation>Preview of the replacement</translation>
    </message>
    <message>
        <source>Fiche</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Champ</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Avant</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Après</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aucune valeur ne serait remplacée.</source>
        <translation>No value would be replaced.</translation>
    </message>
    <message>
        <source>Valeurs qui seraient remplacées : %1</source>
        <translation>Values that would be replaced: %1</translation>
    </message>
</context>
<context>
    <name>TReportDocument</name>
    <message>
        <source>Mise en page...</source>
        <translation>Page setup...</translation>
    </message>
    <message>
        <source>Préparation des pages...</source>
        <translation>Preparing the pages...</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation>Cannot write the file %1.</translation>
    </message>
</context>
<context>
    <name>TReportLayout</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
</context>
<context>
    <name>TReportPreviewForm</name>
    <message>
        <source>Aperçu avant impression</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom : 100%</source>
        <translation>Zoom: 100%</translation>
    </message>
    <message>
        <source>Zoom : Page Entière</source>
        <translation>Zoom: Whole page</translation>
    </message>
    <message>
        <source>Zoom : Largeur page</source>
        <translation>Zoom: Page width</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Enregistrer en PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Impossible d&apos;imprimer la totalité des colonnes sélectionnées dans la grille.
Modifiez les options d&apos;impression en activant le mode multi-page et/ou en modifiant la fonte utilisée.</source>
        <translation>Cannot print all the columns selected in the list.
Change the printing options by turning the multi-page mode on and/or changing the font used.</translation>
    </message>
    <message>
        <source>Une impression personnalisée a été choisie mais aucune colonne n&apos;a été sélectionnée.
Modifiez les options de la grille en ajoutant des colonnes à imprimer ou en réactivant l&apos;impression comme la grille.</source>
        <translation>A custom printout was chosen but no column was selected.
Change the list&apos;s options by adding columns to print or by turning printing like the list back on.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Facteur de zoom</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>Entière</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Largeur</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée : le document ne peut être imprimé que dans un fichier PDF.</source>
        <translation>No printer is installed: the document can only be printed to a PDF file.</translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TSearchCollection</name>
    <message>
        <source>Aucun livre ne correspond aux critères de recherche que vous avez spécifiés.</source>
        <translation>No book matches the search criteria you gave.</translation>
    </message>
    <message>
        <source>Recherche de livres</source>
        <translation>Book search</translation>
    </message>
</context>
<context>
    <name>TSearchCriteria</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation>Year of release</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation>Currency of the price</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation>Currency of the value</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Réservation du livre en cours</source>
        <translation>Current reservation of the book</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation>Reservation date</translation>
    </message>
    <message>
        <source>Auteur présent dans la base</source>
        <translation>Author in the database</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Prêt du livre en cours</source>
        <translation>Current loan of the book</translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation>Date of the loan</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Hors délai</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Emprunteur présent dans la base</source>
        <translation>Borrower in the database</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>TSearchExistsForm</name>
    <message>
        <source>Il existe déjà une sélection de livre provenant d&apos;une précédente recherche.</source>
        <translation>There is already a book selection from an earlier search.</translation>
    </message>
    <message>
        <source>Opération à réaliser</source>
        <translation>Operation to carry out</translation>
    </message>
    <message>
        <source>Effectuer une nouvelle recherche</source>
        <translation>Start a new search</translation>
    </message>
    <message>
        <source>Compléter la sélection actuelle</source>
        <translation>Add to the current selection</translation>
    </message>
    <message>
        <source>Affiner la sélection actuelle</source>
        <translation>Narrow the current selection</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>Recherche de livres</source>
        <translation>Book search</translation>
    </message>
    <message>
        <source>Livre </source>
        <translation>Book </translation>
    </message>
    <message>
        <source>Général (1/2)</source>
        <translation>General (1/2)</translation>
    </message>
    <message>
        <source>Général (2/2)</source>
        <translation>General (2/2)</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Réservation</source>
        <translation>Reservation</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Recherche enregistrée</source>
        <translation>Saved search</translation>
    </message>
    <message>
        <source>Nom d&apos;une recherche enregistrée : choisissez-en une pour la reprendre, ou tapez un nom pour enregistrer les critères actuels</source>
        <translation>Name of a saved search: choose one to take it up again, or type a name to save the current criteria</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Remplace les critères par ceux de la recherche enregistrée</source>
        <translation>Replaces the criteria by those of the saved search</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistre les critères actuels sous ce nom</source>
        <translation>Saves the current criteria under this name</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Supprime la recherche enregistrée de ce nom</source>
        <translation>Deletes the saved search of this name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fermeture de cette fenêtre et lancement de la recherche</source>
        <translation>Close this window and start the search</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cliquez ici pour que la condition ci-contre soit testée lors de la recherche</source>
        <translation>Click here to have the condition beside tested by the search</translation>
    </message>
    <message>
        <source>Teste si une image est ou non associée au livre</source>
        <translation>Tests whether a picture is linked to the book or not</translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation>Edit the keywords</translation>
    </message>
    <message>
        <source>Aucune recherche n&apos;est enregistrée sous le nom « %1 ».</source>
        <translation>No search is saved under the name &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tapez d&apos;abord le nom de la recherche à enregistrer (sans crochets, ni signe égal).</source>
        <translation>First type the name of the search to save (without brackets or equals sign).</translation>
    </message>
    <message>
        <source>Aucun critère n&apos;est coché : il n&apos;y a rien à enregistrer.</source>
        <translation>No criterion is ticked: there is nothing to save.</translation>
    </message>
    <message>
        <source>Une recherche porte déjà le nom « %1 ». Voulez-vous la remplacer ?</source>
        <translation>A search is already named &quot;%1&quot;. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les recherches dans %1 : %2</source>
        <translation>Cannot save the searches in %1: %2</translation>
    </message>
    <message>
        <source>Supprimer la recherche enregistrée « %1 » ?</source>
        <translation>Delete the saved search &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>TSmtpSender</name>
    <message>
        <source>Envoi des courriels annulé.</source>
        <translation>Sending the e-mails cancelled.</translation>
    </message>
    <message>
        <source>Aucun serveur de messagerie n&apos;est indiqué.</source>
        <translation>No mail server is given.</translation>
    </message>
    <message>
        <source>L&apos;adresse de l&apos;expéditeur n&apos;est pas une adresse de courriel valide.</source>
        <translation>The sender&apos;s address is not a valid e-mail address.</translation>
    </message>
    <message>
        <source>Impossible de joindre le serveur de messagerie %1 (port %2).</source>
        <translation>Cannot reach the mail server %1 (port %2).</translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 n&apos;a pas répondu à temps.</source>
        <translation>The mail server %1 did not answer in time.</translation>
    </message>
    <message>
        <source>La connexion chiffrée avec le serveur de messagerie %1 a été refusée : son certificat n&apos;a pas pu être vérifié.</source>
        <translation>The encrypted connection with the mail server %1 was refused: its certificate could not be verified.</translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 ne propose pas de connexion chiffrée (STARTTLS) : rien ne lui a été envoyé, ni identifiant ni courriel.</source>
        <translation>The mail server %1 offers no encrypted connection (STARTTLS): nothing was sent to it, neither user name nor e-mail.</translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 a refusé l&apos;identifiant &quot;%2&quot; ou son mot de passe.</source>
        <translation>The mail server %1 refused the user name &quot;%2&quot; or its password.</translation>
    </message>
    <message>
        <source>Le serveur de messagerie a refusé le destinataire %1.</source>
        <translation>The mail server refused the recipient %1.</translation>
    </message>
    <message>
        <source>Le serveur de messagerie a refusé l&apos;adresse de l&apos;expéditeur %1.</source>
        <translation>The mail server refused the sender&apos;s address %1.</translation>
    </message>
    <message>
        <source>La connexion avec le serveur de messagerie %1 a été interrompue.</source>
        <translation>The connection with the mail server %1 was interrupted.</translation>
    </message>
    <message>
        <source>Le courriel n&apos;a pas pu être envoyé : %1</source>
        <translation>The e-mail could not be sent: %1</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Tomary</source>
        <translation>Tomary</translation>
    </message>
    <message>
        <source>Gestionnaire de bibliothèque personnelle</source>
        <translation>Personal library manager</translation>
    </message>
    <message>
        <source>4.3b</source>
        <translation>4.3b</translation>
    </message>
    <message>
        <source>24/10/2017</source>
        <translation>24/10/2017</translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source> pages</source>
        <translation> pages</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Nouvelle base</source>
        <translation>New database</translation>
    </message>
</context>
<context>
    <name>TStyleSample</name>
    <message>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
</context>
<context>
    <name>TTemplateForm</name>
    <message>
        <source>Editer le modèle</source>
        <translation>Edit the template</translation>
    </message>
    <message>
        <source>Modèle par défaut</source>
        <translation>Default template</translation>
    </message>
    <message>
        <source>Voir le résultat</source>
        <translation>Show the result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Mise en gras</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Mise en italique</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>Centrer</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>Justifier</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Insérer un code couleur</source>
        <translation>Insert a colour code</translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation>Cannot write the file %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TTextPreviewForm</name>
    <message>
        <source>Aperçu</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TTransferForm</name>
    <message>
        <source>Transfert des livres</source>
        <translation>Transferring the books</translation>
    </message>
    <message>
        <source>Base de livre de destination</source>
        <translation>Destination book database</translation>
    </message>
    <message>
        <source>Base de livre dans laquelle le ou les livres sélectionnés seront transférés</source>
        <translation>Book database into which the selected book(s) will be transferred</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choix de la base de livre de destination</source>
        <translation>Choose the destination book database</translation>
    </message>
    <message>
        <source>Opération</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>En cas de déplacement, le ou les livres sélectionnés seront supprimés de la base de livre courante</source>
        <translation>When moving, the selected book(s) will be deleted from the current book database</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ouverture de la base de destination après le transfert</source>
        <translation>Open the destination database after the transfer</translation>
    </message>
    <message>
        <source>La base de livre courante sera automatiquement sauvegardée au préalable</source>
        <translation>The current book database will be saved automatically first</translation>
    </message>
    <message>
        <source>Transférer également les éventuels prêts de livre</source>
        <translation>Transfer the book&apos;s loans too, if any</translation>
    </message>
    <message>
        <source>Transférer également les images associées au livre</source>
        <translation>Transfer the book&apos;s pictures too</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TUnlockForm</name>
    <message>
        <source>Déverrouillage</source>
        <translation>Unlocking</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect</source>
        <translation>The password is wrong</translation>
    </message>
</context>
<context>
    <name>TUpdateCommands</name>
    <message>
        <source>Visiter le site</source>
        <translation>Visit the site</translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue suite à l&apos;erreur suivante :
%2</source>
        <translation>The update of %1 was interrupted by the following error:
%2</translation>
    </message>
    <message>
        <source>Le programme %1 n&apos;a pas pu être lancé.</source>
        <translation>The program %1 could not be started.</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TUpgrade</name>
    <message>
        <source>Mise à jour de %1</source>
        <translation>Updating %1</translation>
    </message>
    <message>
        <source>Le site ne propose aucune version plus récente que la version %1.</source>
        <translation>The site offers no version newer than version %1.</translation>
    </message>
    <message>
        <source>Le site ne donne pas l&apos;empreinte SHA-256 de l&apos;archive de la version %1 : elle ne sera pas installée.</source>
        <translation>The site does not give the SHA-256 fingerprint of the archive of version %1: it will not be installed.</translation>
    </message>
    <message>
        <source>Le dossier du programme ne peut pas être modifié : %1</source>
        <translation>The program folder cannot be changed: %1</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>L&apos;archive doit venir d&apos;une adresse https : %1</source>
        <translation>The archive must come from an https address: %1</translation>
    </message>
    <message>
        <source>L&apos;archive téléchargée ne correspond pas à l&apos;empreinte SHA-256 publiée par le site : elle ne sera pas installée.</source>
        <translation>The downloaded archive does not match the SHA-256 fingerprint published by the site: it will not be installed.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être écrit : %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Le site ne répond plus.</source>
        <translation>The site no longer answers.</translation>
    </message>
    <message>
        <source>L&apos;archive dépasse la taille permise.</source>
        <translation>The archive exceeds the allowed size.</translation>
    </message>
    <message>
        <source>Redirection refusée vers : %1</source>
        <translation>Redirection refused to: %1</translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation>Too many redirections.</translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas pu être téléchargée : %1</source>
        <translation>The archive could not be downloaded: %1</translation>
    </message>
    <message>
        <source>L&apos;archive contient un nom de fichier refusé : &quot;%1&quot;.</source>
        <translation>The archive holds a refused file name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Décompression en cours...</source>
        <translation>Unpacking...</translation>
    </message>
    <message>
        <source>En attente de la fermeture de %1...</source>
        <translation>Waiting for %1 to close...</translation>
    </message>
    <message>
        <source>Mise à jour en cours...</source>
        <translation>Updating...</translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier : %1</source>
        <translation>This is not a file: %1</translation>
    </message>
    <message>
        <source>Copie des bases de données...</source>
        <translation>Copying the databases...</translation>
    </message>
    <message>
        <source>Ce répertoire contient une copie de %1 version %2
Il a été créé le %3 pendant la mise à jour du logiciel en version %4</source>
        <translation>This folder contains a copy of %1 version %2
It was created on %3 while the program was updated to version %4</translation>
    </message>
    <message>
        <source>Il contient également une copie des bases de données qui ont pu être localisées.
ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation>It also contains a copy of the databases that could be found.
WARNING: if you use several databases in different folders,
some of them may not have been copied.
If so, you are strongly advised to make a backup copy of them.</translation>
    </message>
    <message>
        <source>En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode
la plus sûre est de le faire dans leur dossier d&apos;origine. Vous le trouverez dans cette liste :</source>
        <translation>If all or part of the items saved this way must be restored, the safest way
is to do it in their original folder. You will find it in this list:</translation>
    </message>
    <message>
        <source>Nettoyage en cours...</source>
        <translation>Cleaning...</translation>
    </message>
    <message>
        <source>La mise à jour de %1 en version %2 est maintenant terminée.
Une copie de la version précédente (%3) a été conservée dans le répertoire suivant :
%4</source>
        <translation>The update of %1 to version %2 is now finished.
A copy of the previous version (%3) was kept in the following folder:
%4</translation>
    </message>
    <message>
        <source>Les bases de données qui ont pu être localisées y ont été également copiées.</source>
        <translation>The databases that could be found were copied there too.</translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue avant son terme.</source>
        <translation>The update of %1 was interrupted before its end.</translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue suite à l&apos;erreur suivante :
%2</source>
        <translation>The update of %1 was interrupted by the following error:
%2</translation>
    </message>
    <message>
        <source>Une copie des éléments de la version précédente qui ont déjà été
remplacés a été conservée dans le répertoire suivant :
%1</source>
        <translation>A copy of the items of the previous version that were already
replaced was kept in the following folder:
%1</translation>
    </message>
</context>
<context>
    <name>TUpgradeForm</name>
    <message>
        <source>Mise à jour de Tomary</source>
        <translation>Tomary update</translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation>Interrupt</translation>
    </message>
</context>
<context>
    <name>TViewAuthorForm</name>
    <message>
        <source>Fiche de l&apos;auteur</source>
        <translation>Author record</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation>Place of birth</translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation>Date of death</translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation>Place of death</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Age de l&apos;auteur (si décédé, âge à sa mort)</source>
        <translation>Age of the author (if dead, age at death)</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Période</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewBookForm</name>
    <message>
        <source>Fiche du livre</source>
        <translation>Book record</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation>Year of release</translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation>Place of publication</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation>Purchase date</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Cote</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation>Option 4</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation>Dimensions (mm)</translation>
    </message>
    <message>
        <source>Poids (g)</source>
        <translation>Weight (g)</translation>
    </message>
    <message>
        <source>Liens</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewBorrowerForm</name>
    <message>
        <source>Fiche de l&apos;emprunteur</source>
        <translation>Borrower record</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Code ou matricule associé à l&apos;emprunteur (code barre...)</source>
        <translation>Code or number given to the borrower (bar code...)</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TViewIma</name>
    <message>
        <source>Aperçu de l&apos;image</source>
        <translation>Picture preview</translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation>The file &apos;%1&apos; cannot be found.</translation>
    </message>
</context>
<context>
    <name>TViewLoanForm</name>
    <message>
        <source>Fiche du prêt</source>
        <translation>Loan record</translation>
    </message>
    <message>
        <source>Livre emprunté</source>
        <translation>Borrowed book</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation>Loan</translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation>Date of the loan</translation>
    </message>
    <message>
        <source>Date due</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Reste</source>
        <translation>Remainder</translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation>Return date</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TWebBookSource</name>
    <message>
        <source>Saisissez un auteur ou un titre.</source>
        <translation>Type an author or a title.</translation>
    </message>
    <message>
        <source>L&apos;adresse du service est incorrecte.</source>
        <translation>The service address is wrong.</translation>
    </message>
    <message>
        <source>La réponse de %1 n&apos;a pas la forme attendue.</source>
        <translation>The answer of %1 does not have the expected form.</translation>
    </message>
    <message>
        <source>%1 a répondu par l&apos;erreur HTTP %2.</source>
        <translation>%1 answered with HTTP error %2.</translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation>Search cancelled.</translation>
    </message>
    <message>
        <source>Le service reçoit trop de demandes.</source>
        <translation>The service receives too many requests.</translation>
    </message>
    <message>
        <source>Le service est momentanément indisponible.</source>
        <translation>The service is unavailable for the moment.</translation>
    </message>
    <message>
        <source>Réessayez plus tard.</source>
        <translation>Try again later.</translation>
    </message>
    <message>
        <source>Réessayez dans %1 secondes.</source>
        <translation>Try again in %1 seconds.</translation>
    </message>
    <message>
        <source>Réessayez à partir de %1.</source>
        <translation>Try again from %1.</translation>
    </message>
</context>
<context>
    <name>TWebServiceForm</name>
    <message>
        <source>Recherche d&apos;un livre sur le Web</source>
        <translation>Looking for a book on the Web</translation>
    </message>
    <message>
        <source>Code ISBN</source>
        <translation>ISBN code</translation>
    </message>
    <message>
        <source>Auteur &amp;&amp; Titre</source>
        <translation>Author &amp;&amp; Title</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation>Start the search</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>Première page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Détails &gt;&gt;</source>
        <translation>Details &gt;&gt;</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Restituer/éclater le titre initial</source>
        <translation>Restore/split the original title</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Tome</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Code EAN</source>
        <translation>EAN code</translation>
    </message>
    <message>
        <source>Année d&apos;édition</source>
        <translation>Year of publication</translation>
    </message>
    <message>
        <source>Éditeur</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Nombre de pages</source>
        <translation>Number of pages</translation>
    </message>
    <message>
        <source>Prix</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Lien</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Voir la page web</source>
        <translation>Show the web page</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Inverser la liste des images</source>
        <translation>Reverse the list of pictures</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ajoute les livres sélectionnés et garde la fenêtre ouverte</source>
        <translation>Adds the selected books and keeps the window open</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n image(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir en code EAN</source>
        <translation>Convert to an EAN code</translation>
    </message>
    <message>
        <source>Ajouter un auteur</source>
        <translation>Add an author</translation>
    </message>
    <message>
        <source>Ajoute à la base un livre par résultat sélectionné.
Avec Ctrl ou Maj enfoncé : les ajoute et garde la fenêtre ouverte
(Ctrl garde les résultats, Maj vide la recherche).</source>
        <translation>Adds one book per selected result to the database.
With Ctrl or Shift held down: adds them and keeps the window open
(Ctrl keeps the results, Shift clears the search).</translation>
    </message>
    <message>
        <source>Reporte dans la fiche du livre les champs retenus du livre affiché
(clic droit sur un champ : &quot;Ignorer ce champ&quot;).</source>
        <translation>Copies the kept fields of the book shown into the book&apos;s record
(right-click a field: &quot;Ignore this field&quot;).</translation>
    </message>
    <message>
        <source>Toutes les sources, dans l&apos;ordre</source>
        <translation>All sources, in order</translation>
    </message>
    <message>
        <source>Recherche dans : %1</source>
        <translation>Searching in: %1</translation>
    </message>
</context>
<context>
    <name>TXmlExchange</name>
    <message>
        <source>Images</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation>Reminder dates</translation>
    </message>
    <message>
        <source>Le document XML n&apos;a pas pu être écrit : %1</source>
        <translation>The XML document could not be written: %1</translation>
    </message>
    <message>
        <source>Le fichier XML est vide. Rien n&apos;a été importé.</source>
        <translation>The XML file is empty. Nothing was imported.</translation>
    </message>
    <message>
        <source>Le fichier XML contient une définition de type de document (ligne %1) : il n&apos;est pas importé.</source>
        <translation>The XML file contains a document type definition (line %1): it is not imported.</translation>
    </message>
    <message>
        <source>Le fichier XML est illisible à la ligne %1, colonne %2. Rien n&apos;a été importé.</source>
        <translation>The XML file is unreadable at line %1, column %2. Nothing was imported.</translation>
    </message>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation>The XML file seems invalid. Operation cancelled.</translation>
    </message>
    <message>
        <source>Le fichier XML s&apos;arrête avant sa fin (ligne %1). Rien n&apos;a été importé.</source>
        <translation>The XML file stops before its end (line %1). Nothing was imported.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu :<byte value="xd"/>
%2</source>
        <translation>The file %1 cannot be read:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TZipFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une archive ZIP lisible.</source>
        <translation>The file %1 is not a readable ZIP archive.</translation>
    </message>
    <message>
        <source>Le répertoire de l&apos;archive est illisible.</source>
        <translation>The archive&apos;s directory is unreadable.</translation>
    </message>
    <message>
        <source>L&apos;archive contient trop de fichiers.</source>
        <translation>The archive holds too many files.</translation>
    </message>
    <message>
        <source>L&apos;archive contient un nom de fichier refusé : &quot;%1&quot;.</source>
        <translation>The archive holds a refused file name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>L&apos;archive contient un lien : &quot;%1&quot;.</source>
        <translation>The archive holds a link: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>L&apos;archive contient un dossier : &quot;%1&quot;.</source>
        <translation>The archive holds a folder: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>L&apos;archive contient un fichier chiffré : &quot;%1&quot;.</source>
        <translation>The archive holds an encrypted file: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>L&apos;archive contient un fichier compressé d&apos;une manière inconnue : &quot;%1&quot;.</source>
        <translation>The archive holds a file compressed in an unknown way: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>L&apos;archive contient deux fois le fichier &quot;%1&quot;.</source>
        <translation>The archive holds the file &quot;%1&quot; twice.</translation>
    </message>
    <message>
        <source>L&apos;archive est trop grande.</source>
        <translation>The archive is too big.</translation>
    </message>
</context>
</TS>
