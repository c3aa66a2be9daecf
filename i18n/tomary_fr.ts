<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Sélectionner le répertoire des bases fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le répertoire de recherche des images de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le répertoire de recherche des images de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>A propos de Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestionnaire de bibliothèque personnelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24/10/2017</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conçu et développé par l&apos;équipe de Tomary.
Construit avec Qt 6 et QtKeychain.
Les fichiers de vos bases restent les vôtres : texte, sur votre disque.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAmazonAnswer</name>
    <message>
        <source>Le service refuse des demandes trop rapprochées ; réessayez dans un moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service refuse la signature de la demande : vérifiez la clé secrète du service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service refuse une demande périmée : vérifiez la date et l&apos;heure de l&apos;ordinateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service ne connaît pas cette clé d&apos;accès : vérifiez les clés du service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun livre ne correspond à cette recherche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service refuse une valeur de la demande : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service a rencontré une erreur interne ; réessayez plus tard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service signale une erreur (%1) : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAmazonCurrency</name>
    <message>
        <source>taux par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taux BCE du %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAmazonWebService</name>
    <message>
        <source>Les clés du service ne sont pas renseignées : saisissez-les dans les options (Services Web, « Clés du service »).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse du service doit être de la forme https://hôte : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service a répondu par l&apos;erreur HTTP %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect XML file received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem on XML file received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Une autre instance de Tomary  a été détectée.
Il est préférable de l&apos;utiliser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomary ne peut s&apos;exécuter qu&apos;en mode 800x600. Désolé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthor</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthorEditor</name>
    <message>
        <source>Ajout d&apos;un nouvel auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format de la date de naissance est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La format de la date du décès est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date du décès est antérieure à celle de naissance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date de naissance est dans le futur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date du décès est dans le futur.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthorFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier d&apos;auteurs valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (auteur no %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu de l&apos;auteur no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 auteur(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilan concernant la base des auteurs :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;auteur « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthorForm</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⇅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBackup</name>
    <message>
        <source>Ce répertoire contient une sauvegarde des base de données utilisées par %1
Il a été créé le %2 après l&apos;utilisation de la fonction de sauvegarde du logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De plus, seules les images présentes dans les répertoires de stockage par défaut des images
ont été copiées. Si certaines de vos bases ont des entrées pointant vers d&apos;autres
emplacements, il est fortement recommandé de faire une copie de sauvegarde des images concernées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode
la plus sûre est de le faire dans leur dossier d&apos;origine. Vous le trouverez dans cette liste :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CopyFile error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sauvegarde des bases de données a été interrompue suite à l&apos;erreur suivante :
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde %1 contient des fichiers à sauvegarder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForceDirectories error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de remplacer le dossier %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;opération de sauvegarde est terminée. Elle a permis de copier %1 bases de données dans le répertoire suivant : 
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : manquant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : altéré</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBackupForm</name>
    <message>
        <source>Sauvegarder les bases de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier de sauvegarde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcourir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder également les images des répertoires de stockage par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder également la configuration du logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le dossier  de sauvegarde des bases de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier de sauvegarde n&apos;est pas vide. Souhaitez-vous continuer ?
ATTENTION : Tout le contenu de ce dossier sera irrémédiablement effacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La création du dossier de sauvegarde est impossible. Opération annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 contient des bases de données ou la configuration à sauvegarder. Choisissez un autre dossier de sauvegarde.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBnfSource</name>
    <message>
        <source>Le catalogue de la BnF a refusé la recherche : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse du catalogue de la BnF doit être de la forme https://hôte : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifiant BnF inconnu : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBook</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle + Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix + Monnaie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote + Monnaie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un des livres a été réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certains des livres ont été réservés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le livre a été réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les livres ont été réservés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> par %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> le %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookEditor</name>
    <message>
        <source>Ajout d&apos;un nouveau livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplication du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format de la date d&apos;achat est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un autre livre (%1/%2) est déjà associé au numéro &apos;%3&apos;. Voulez-vous vraiment mettre à jour la base ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous dupliquer %1 entrées de la base des livres ?
Remarque : Si vous ne sélectionnez qu&apos;une seule entrée de la base, vous pourrez la modifier pendant sa duplication.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookFieldRules</name>
    <message>
        <source>Le fichier des livres ne peut pas conserver « %1 » : le texte sera enregistré sous la forme « %2 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce livre est peut-être déjà dans la base : « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce livre est peut-être déjà dans la base : « %1 » de %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de livres valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (livre no %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du livre no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 livre(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;existe plus. Chargement impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous déplacer les valeurs du champ &apos;Numéro&apos; vers le nouveau champ &apos;Code&apos; destiné au stockage des codes EAN ou ISBN ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette base de livre contient les auteurs sous la forme d&apos;un champ unique. Voulez-vous que Tomary tente de séparer le nom et le prénom de chacun (recommandé uniquement s&apos;ils ont été saisis sous la forme &quot;NOM Prénom&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si le résultat n&apos;est pas satisfaisant, pensez à utiliser l&apos;option &quot;Quitter sans sauver&quot; pour conserver votre base de livre inchangée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilan concernant la base des livres :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base des livres que vous vous apprêtez à mettre à jour contient plus d&apos;entrées (%1) que la base courante en mémoire (%2).<byte value="xd"/>
Voulez-vous vraiment continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le livre « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookReport</name>
    <message>
        <source>Liens :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBookTransfer</name>
    <message>
        <source>Le transfert n&apos;a pas eu lieu : les deux bases de livres sont restées inchangées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfert du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfert des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de sélectionner la base de destination avant de continuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez effectuer un transfert vers la base courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres déplacés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres copiés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts transférés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images copiées : %1, supprimées : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouveaux identifiants : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de destination %1 est introuvable : aucun livre n&apos;a été transféré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de destination %1 n&apos;a pas pu être lue entièrement : aucun livre n&apos;a été transféré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBorrower</name>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBorrowerCollection</name>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1 sur l&apos;ordinateur %2 depuis %3 jour(s). Souhaitez-vous tout de même modifier cette base (avec le risque de perte de données que cela suppose) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1 sur l&apos;ordinateur %2. Opération impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base des emprunteur est actuellement utilisée par %1. Si vous souhaitez la modifier, fermez tout d&apos;abord ce logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBorrowerEditor</name>
    <message>
        <source>Ajout d&apos;un nouvel emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBorrowerFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier d&apos;emprunteurs valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (emprunteur no %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu de l&apos;emprunteur no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 emprunteur(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avez choisi dans les options du logiciel d&apos;utiliser la base des emprunteurs d&apos;un autre logiciel de la trilogie (%1) mais elle est trop ancienne pour être utilisée.<byte value="xd"/>
Cette option a donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avez choisi dans les options du logiciel d&apos;utiliser la base des emprunteurs d&apos;un autre logiciel de la trilogie (%1) mais elle est trop récente pour être utilisée.<byte value="xd"/>
Cette option a donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable Tomary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde de la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;emprunteur « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBorrowerForm</name>
    <message>
        <source>Réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCacheBook</name>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckUpdates</name>
    <message>
        <source>Le site ne répond plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recherche d&apos;une nouvelle version de %1 a échoué :
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site ne nomme aucune version de %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site donne une version illisible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La version de ce programme est illisible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
La version %3 est disponible sur le site du logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
Cette version n&apos;a pas encore été publiée sur le site du logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous utilisez actuellement la version %1 de %2.
Il s&apos;agit de la version la plus récente du logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun site n&apos;est indiqué pour la recherche des mises à jour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le site doit être une adresse https : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet ordinateur n&apos;est relié à aucun réseau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site dépasse la taille permise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirection refusée vers : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le flux d&apos;actualités du site n&apos;a pas pu être lu : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChima</name>
    <message>
        <source>Sélection d&apos;une image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossiers :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de fichier :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Types de fichiers :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les formats supportés (*.jpg *.jpeg *.gif *.bmp *.png *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images au format JPEG (*.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images au format GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images au format BMP (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images au format PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images au format WebP (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliBackupCommands</name>
    <message>
        <source>%1 fichiers vérifiés, %2 problèmes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreur : %1 n&apos;est ni vide ni une sauvegarde précédente (%2) ; rien n&apos;a été effacé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliLookupCommands</name>
    <message>
        <source>Fichier de clés introuvable : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier de clés refusé : d&apos;autres que son propriétaire peuvent le lire (chmod 600 %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier de clés illisible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clés du service en clair dans le fichier de configuration : elles sont ignorées. Ouvrez les options de Tomary et enregistrez-les pour les ranger dans le trousseau.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliMailCommands</name>
    <message>
        <source>Tomary est ouvert : fermez-le avant d&apos;envoyer les courriels de relance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les courriels de relance ne sont pas en service : la gestion des prêts, celle des emprunteurs et les courriels de relance doivent être activées dans les options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier du mot de passe %1 ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation : rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les dates de relance n&apos;ont pas pu être enregistrées dans %1 : les courriels envoyés le seraient de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCliSettings</name>
    <message>
        <source>Fichier de configuration illisible : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCollections</name>
    <message>
        <source>La base de livres a été fermée pendant la modification : les changements ne sont pas enregistrés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous effacer cette entrée de la base des %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous effacer les %1 entrées de la base des %2 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce livre a été emprunté par %1 le %2. Voulez vous continuer en effaçant également ce prêt ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les livres (ainsi que les prêts qui leurs sont associés) seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les livres seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les prêts seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les auteurs seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComboCol</name>
    <message>
        <source>Choisissez le style de comparaison</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandState</name>
    <message>
        <source>&amp;Modifier les prêts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifier le prêt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clôturer les prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clôturer le prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler les réservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler la réservation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConfiguration</name>
    <message>
        <source>à compléter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restitution d&apos;un livre en prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restitution de livres en prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les bases des %1 et des %2 permettent d&apos;associer une ou plusieurs images à chacune de leurs fiches.

Souhaitez-vous que les répertoires suivants soient créés pour ranger ces images ?
   - images des %3 : %4
   - images des %5 : %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire de recherche des images des %1 (%2) est introuvable.

Cliquez sur Oui pour indiquer son nouvel emplacement,
sur Non pour utiliser le répertoire de %3,
Cliquez sur Annuler pour sortir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement de recherche des images des %1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire des bases fixes (%1) est introuvable.

Cliquez sur Oui pour indiquer son nouvel emplacement,
sur Non pour utiliser le répertoire de %2,
Cliquez sur Annuler pour sortir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indiquez le nouvel emplacement des bases fixes :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les bases fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire utilisé pour sauvegarder %1 est protégé en écriture.
%2

Vous pouvez :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> et </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  * Autoriser un accès en écriture au répertoire
    (droits d&apos;écriture à donner dans les propriétés du répertoire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  * Utiliser un compte d&apos;administration pour autoriser un accès en écriture au répertoire
    (droits d&apos;écriture à donner dans les propriétés du répertoire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  * Laisser Tomary choisir un nouvel emplacement pour ces fichiers
    (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez vous que Tomary mette en oeuvre la dernière solution ?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCounterText</name>
    <message>
        <source>livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCurlLookupTransport</name>
    <message>
        <source>Adresse du service incorrecte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La réponse du service dépasse la taille permise (%1 Mio).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service ne répond plus depuis %1 secondes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de la liaison avec le service : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirection refusée vers une adresse non sûre : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <source>&lt;Aucune&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatabaseSet</name>
    <message>
        <source>Fichier Tomary Windows (*.LIV *.liv);;Fichier Texte (*.TXT *.txt);;Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la base actuelle (%1) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Opération annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de la base de livre à ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du nom de la nouvelle base de livres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatabasesForm</name>
    <message>
        <source>Gestion des bases récentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des dernières bases de livres ouvertes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir la base de livres sélectionnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer la base de la liste (la base de livres elle-même n&apos;est pas effacée)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nettoyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer de la liste les bases de livres qui n&apos;existent plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de la base de livres à ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-cliquez sur la base de livres que vous souhaitez ouvrir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesktopOpener</name>
    <message>
        <source>Aucune application n&apos;est associée à ce type de lien.<byte value="xd"/>
Ouverture impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est intervenue lors de l&apos;ouverture du lien</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDetailPanel</name>
    <message>
        <source>Voir l&apos;auteur dans la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le prêt en cours de ce livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le livre dans la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir l&apos;emprunteur dans la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDisplayStyleForm</name>
    <message>
        <source>Type d&apos;affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditAuthorForm</name>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age de l&apos;auteur (si décédé, âge à sa mort)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de cet auteur dans les grilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des auteurs sélectionnés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliquer également aux livres de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditBookForm</name>
    <message>
        <source>Modification du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plusieurs auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⇅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervertit le nom et le prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche le premier numéro libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>◀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifie le livre précédent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifie le livre suivant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche sur Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convertir en code EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prise en compte des modifications puis réouverture de la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenez la touche Maj enfoncée : le bouton OK enregistre alors ce livre puis rouvre la fenêtre, vide, pour en saisir un autre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des livres sélectionnés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditBorrowerForm</name>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code ou matricule associé à l&apos;emprunteur (code barre...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de cet emprunteur dans les grilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliquer également aux prêts de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditLoanForm</name>
    <message>
        <source>Ajout d&apos;un nouveau prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre emprunté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le numéro, le cycle, le tome et le code du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs &amp;&amp; format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de l&apos;affichage de ce prêt dans les grilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout de nouveaux prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification du prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La modification des couleurs s&apos;appliquera à l&apos;ensemble des livres sélectionnés. Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditorAuthors</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportChoices</name>
    <message>
        <source>Taille réelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur maximale des images dans les cellules du tableau HTML exporté = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faut-il écraser le modèle HTML que vous avez précédemment modifié ?<byte value="xd"/>
En cas de réponse négative, il sera préservé mais ne tiendra plus compte de la modification de la configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner les champs à exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le caractère séparateur ne peut être nul.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les deux types de caractères séparateurs ne peuvent être identiques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du nom du fichier XML à créer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du nom du fichier HTML à créer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du nom du fichier texte à créer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XML (*.XML *.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier HTML (*.HTML *.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportCommands</name>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Exportation de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type d&apos;exportation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier CSV/TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eléments filtrés uniquement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs disponibles :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter le champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter tous les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer le champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer tous les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insérer un séparateur personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs à exporter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur de champs :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour chariot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur de valeurs multiples :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer les retours à la ligne par :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter le nom des champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export vers le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclure la description des balises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Présentation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lignes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le nom des champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier les images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien sur les images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images par fiche (0 : toutes) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauteur des images :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editer le modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter vers le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration d&apos;export (*.EXC *.exc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(modèle modifié)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taper le séparateur à insérer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportList</name>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (sélection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> livre(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sélectionné(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> auteur(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> prêt(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> emprunteur(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation de la base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation de la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportProfile</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportWriters</name>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ces caractères ne peuvent pas être écrits dans le fichier texte et y seront remplacés par « ? » :<byte value="xd"/>
%1<byte value="xd"/>
Voulez-vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;enregistrements : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de l&apos;exportation : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de la base : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportation impossible à cause du modèle HTML utilisé.<byte value="xd"/>
L&apos;utilisation du modèle par défaut devrait corriger ce problème.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier des images %1 n&apos;a pas pu être créé : les images n&apos;ont pas été exportées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;image %1 n&apos;a pas pu être copiée dans %2 : les images suivantes n&apos;ont pas été exportées.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilterRoleForm</name>
    <message>
        <source>Filtrer les rôles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle à afficher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masquer les rôles sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masquer tous les rôles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les rôles sélectionnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher tous les rôles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle à masquer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner au moins un rôle à afficher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGoogleBooksSource</name>
    <message>
        <source>Le quota de recherches de Google Books est épuisé : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Books a refusé la recherche : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse de Google Books doit être de la forme https://hôte : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifiant Google Books inconnu : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGradiantForm</name>
    <message>
        <source>Configurer les dégradés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic droit : choix des couleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autres fenêtres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur de sélection dans les grilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut sans dégradé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;après modèle par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;après configuration gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&apos;après configuration droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conserver les couleurs d&apos;origine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exemple avec la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Historique uni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastel uni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniforme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGradientPanel</name>
    <message>
        <source>Choix de la première couleur de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de la deuxième couleur de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervertir les deux couleurs de fond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixer la première couleur de fond à partir de la deuxième</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixer la deuxième couleur de fond à partir de la première</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGrid</name>
    <message>
        <source>%1 : Invalid amount of data : %2 columns required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Vide&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle + Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix + Monnaie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote + Monnaie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGridChooser</name>
    <message>
        <source>Premier critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuxième critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troisième critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quatrième critère</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix des colonnes à afficher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regroupement sur une colonne donnée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix des critères de tri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de groupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de tri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comme la grille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnalisée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGridHeader</name>
    <message>
        <source>Double-clic : Tout déployer/réduire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGuiInteraction</name>
    <message>
        <source>Aperçu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportCommand</name>
    <message>
        <source>Importation de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation de la base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importation de la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de livre actuelle (ainsi que les prêts qui leurs sont associés) avant de continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de livre actuelle avant de continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base d&apos;auteur avant de continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base de prêt courante avant de continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous effacer la base des emprunteurs avant de continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilan concernant la base des livres :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilan concernant la base des auteurs :<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous visualiser dès à présent les liens invalides en question dans la base ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportCommands</name>
    <message>
        <source>Choix du fichier texte à importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv);;Fichier XML (*.XML *.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportForm</name>
    <message>
        <source>Importation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format des données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délimité par un caractère spécifique (point virgule, tabulation...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonnes de largeur fixe, les données étant séparées par des espaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commencer l&apos;importation à la ligne :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codage des caractères :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16 BE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil prêt :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point-virgule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificateur de texte :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guillemet (&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpréter des séparateurs identiques consécutifs comme uniques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Séparateur de valeurs multiples :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guillemets doublés dans les valeurs (RFC 4180)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic gauche sur la règle : couper la colonne ; clic droit : la joindre à la précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs de la base :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonnes du fichier :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Précédent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suivant &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etape %1 sur %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez pas choisir le même séparateur pour les champs et les valeurs multiples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Champ ignoré&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colonne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration d&apos;import (*.IMC *.imc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(aucun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix du fichier de configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codage lu : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportProfile</name>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être écrit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportRecords</name>
    <message>
        <source>titre vide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrements importés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lignes écartées : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ligne %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs coupées à la longueur de leur champ : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates illisibles : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caractères que le fichier ne peut pas garder : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes qui ne sont ni un ISBN ni un EAN valides, gardés tels quels : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (nom fichier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom du futur emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu du décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImportText</name>
    <message>
        <source>Le fichier %1 est vide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier texte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 est un dossier et non un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInformationsForm</name>
    <message>
        <source>Informations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps cumulé d&apos;utilisation du logiciel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répertoire du logiciel :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de livres :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur totale :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote totale :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre total de pages :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids total :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à compléter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de livres :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;auteurs :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteurs sans livre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorer les auteurs sans livre dans la liste des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres par auteur :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des auteurs :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de prêts :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts en cours :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts en retard :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres réservés :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des prêts :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;emprunteurs :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteurs avec des prêts en cours :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteurs avec des prêts en retard :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de résultats :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeywordsForm</name>
    <message>
        <source>Sélection des mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des mots clés séparés par un espace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher toute la liste des mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeywordsFrame</name>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des mots clés associés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguageChoiceForm</name>
    <message>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de sélectionner la langue qui sera utilisée par le logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLanguages</name>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLending</name>
    <message>
        <source>Cet emprunteur a déjà %1 prêt(s) de livre en cours, il ne peut en emprunter davantage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le livre &apos;%1&apos; est déjà prêté à %2 (prêt du %3).
Un livre ne peut avoir qu&apos;un seul prêt en cours : enregistrez d&apos;abord son retour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous pouvez aussi le réserver pour le prochain emprunteur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le livre &apos;%1&apos; a déjà été réservé par %2 le %3.
Souhaitez-vous tout de même créer un nouveau prêt (la réservation sera conservée) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservation des livres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLibrary</name>
    <message>
        <source>Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkForm</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage du lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le fichier à associer à l&apos;élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier sélectionné doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de sélectionner un autre fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le répertoire à associer à l&apos;élément</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit stocké de façon relative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkFrame</name>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens associés à ce livre (URL, fichier, dossier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage du lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le lien précédent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le lien suivant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout d&apos;un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification d&apos;un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le lien &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLinkRules</name>
    <message>
        <source>Le lien Internet est invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de sélectionner une adresse web pour l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce type d&apos;image n&apos;est pas supporté.
Merci de ne sélectionner que des images de type BMP, JPG ou GIF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce nom d&apos;image est incorrect, il contient un caractère interdit par le système.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListReportTexts</name>
    <message>
        <source>Liste des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélection des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de livres = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de livres sélectionnés = %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;auteurs = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de prêts = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;emprunteurs = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre de l&apos;état</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapez un nouveau titre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoan</name>
    <message>
        <source>Dernière relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relance #%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoanCalendar</name>
    <message>
        <source>Retour de « %1 » (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Prêté à %2 le %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoanChecks</name>
    <message>
        <source>Le choix d&apos;un emprunteur est obligatoire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet emprunteur est introuvable dans la base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le choix d&apos;un livre est obligatoire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date du prêt est obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le format de la date de prêt est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La format de la date due est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La format de la date de retour est incorrect (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date due est antérieure à celle du prêt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date de retour est antérieure à celle du prêt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La date de retour est dans le futur.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoanCommands</name>
    <message>
        <source>Exporter les échéances vers un agenda...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter les échéances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda iCalendar (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoanDelay</name>
    <message>
        <source>Retard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLoanFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de prêt valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (prêt no %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du prêt no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 prêt(s) de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde de la base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le prêt de « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLockForm</name>
    <message>
        <source>Configuration des verrouillages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller la base de livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller la base d&apos;auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller la base de prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller la base d&apos;emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller l&apos;impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller les imports et exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller les options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revérouillage automatique en sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verrouiller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les deux mots de passe doivent être égaux</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLookupAuthorNames</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLookupChain</name>
    <message>
        <source>Aucune source de recherche n&apos;est disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ces sources n&apos;ont pas pu répondre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLookupMerge</name>
    <message>
        <source>Ignorer ce champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorer tous les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepter tous les champs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun livre n&apos;a été ajouté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de copier l&apos;image &quot;%1&quot; dans &quot;%2&quot; : %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le livre n&apos;a pas été modifié.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLookupRules</name>
    <message>
        <source>%1 (déjà dans la base)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun livre n&apos;a été trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre total de livres trouvés : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une seule page de résultat affichée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page de résultat affichée : %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout de %1 nouveaux livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajout d&apos;un nouveau livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche d&apos;un livre sur le Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de sélectionner au moins un livre avant de valider cette fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLookupTransport</name>
    <message>
        <source>Le service ne répond plus depuis %1 secondes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse du service incorrecte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La réponse du service dépasse la taille permise (%1 Mio).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirection refusée vers une adresse non sûre : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de la liaison avec le service : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMailMessage</name>
    <message>
        <source>L&apos;adresse de courriel &quot;%1&quot; n&apos;est pas valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une adresse de courriel ne peut pas contenir de saut de ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune adresse de courriel n&apos;est indiquée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;chier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bases récentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;ivre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;uteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche les images / la liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque/affiche les prêts déjà rendus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque/affiche les prêts en cours qui ne sont pas hors délai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fusionner...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;auvegarder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gérer les bases récentes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer &amp;sous...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Livres...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auteurs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prêts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Emprunteurs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sélection de livres...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info&amp;rmations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verrouiller...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Déverrouiller...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;uitter sans sauver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ajouter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enlever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dupliquer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tra&amp;nsférer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp&amp;rimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Voir les liens invalides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Réparer les liens invalides...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer les liens &amp;invalides...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supprimer tous les liens...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prêter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêter à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odifier le prêt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clôturer le prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ré&amp;server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réserver à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ann&amp;uler la réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer &amp;tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remplir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Purger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imp&amp;orter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clôturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;nvoyer les courriels de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;nvoyer un courriel de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rechercher un livre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annuler la réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remplacer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gérer les codes de prix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appliquer les codes de prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ré&amp;tablir les dimensions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;oir le site web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vo&amp;ir la page sur Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Faire un don</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vérifier les mises à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &amp;propos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser la sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle base</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>Sélection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette commande n&apos;est pas encore disponible dans cette version de Tomary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMediaSupport</name>
    <message>
        <source> animée[x%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNativeFileWriter</name>
    <message>
        <source>Disque plein : il ne reste plus de place dans %1. Le fichier précédent est intact ; libérez de la place puis enregistrez à nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire : il ne sera pas remplacé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier %1 est protégé en écriture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune copie de sécurité ne peut être écrite dans %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune copie de sécurité de %1 n&apos;a pu être faite dans %2 : le fichier n&apos;a pas été modifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le contenu précédent est conservé dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNativeSave</name>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être enregistré :<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certains caractères n&apos;existent pas dans le jeu de caractères des fichiers de Tomary (Windows-1252) : ils seront remplacés par « ? » dans %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;en-tête du fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : « %2 » deviendra « %3 » (perdus : %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>et %1 autres textes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous enregistrer malgré tout ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpenLibrarySource</name>
    <message>
        <source>L&apos;adresse d&apos;Open Library doit être de la forme https://hôte : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisissez un code ISBN ou EAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifiant Open Library inconnu : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsEmailTemplateForm</name>
    <message>
        <source>Editer les modèles de courriel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courriel envoyé lorsqu&apos;un seul prêt de l&apos;emprunteur est hors délai.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle de type liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courriel envoyé lorsque plusieurs prêts de l&apos;emprunteur sont hors délai. La ligne commençant par @ se répète pour chacun d&apos;eux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser le protocole TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse de l&apos;expéditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;expéditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer une copie des courriels à l&apos;expéditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester la connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insérer un champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette option nécessite l&apos;installation préalable de librairies complémentaires. Pour plus de précisions, consultez l&apos;aide en ligne du logiciel à la page &quot;Les fichiers&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merci de remplir le champ suivant afin de compléter le paramétrage de la fonction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le corps du modèle de type liste doit contenir une ligne commençant par le caractère @.<byte value="xd"/>
Elle se répètera pour chaque prêt hors délai signalé dans le courriel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port du serveur SMTP doit être un nombre de 1 à 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse de l&apos;expéditeur n&apos;est pas une adresse de courriel valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le nom d&apos;utilisateur et le mot de passe ne sont envoyés qu&apos;après le passage en connexion chiffrée (TLS) : si le serveur ne la propose pas, les courriels ne partiront pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La connexion au serveur de messagerie %1 a réussi.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases utilisées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type de notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste de mots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note sur 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie des prix saisis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérifier la validité des codes ISBN et EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le numéro d&apos;un livre doit être unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir les mots-clés dans une liste des mots-clés existants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher une nouvelle version au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proposer la liste des bases récentes au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conserver une copie « .old » de chaque base avant de l&apos;enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer les champs vides par :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage des noms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom avant le prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casse des noms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telle que saisie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minuscules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAJUSCULES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casse des prénoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casse des pseudonymes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casse des rôles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recherche rapide porte sur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots-clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un double-clic sur un livre d&apos;un auteur, un prêt d&apos;un emprunteur ou un résultat de recherche ouvre l&apos;éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher une image introuvable sur les autres lecteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les dégradés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les notes sous forme d&apos;étoiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher les icônes des onglets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenêtre principale redimensionnable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le détail de l&apos;élément courant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le nombre d&apos;éléments de chaque groupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groupes réduits au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner à droite les champs suivis d&apos;une unité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lignes de groupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosaïque d&apos;images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille de la cellule = 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marge de la cellule = 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens externes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stockage des liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relatif au répertoire du logiciel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répertoire des bases fixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vérifier les liens externes au chargement des bases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne pas avertir des liens manquants ou remplacés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réparer les liens invalides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer le titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnalisation du titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer les en-têtes de colonnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer le nombre d&apos;éléments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer le pied de page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lignes verticales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lignes horizontales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bordure du tableau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répartir les lignes trop larges sur plusieurs pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu avant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arial, 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées = Automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site de recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (FR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (UK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (CA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (DE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (IT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amazon (ES)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devise des prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>€</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>£</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devise du site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utiliser les derniers taux de change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher le détail du livre trouvé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche à l&apos;ouverture de la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer les valeurs existantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom des images précédé de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom des images sans espaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer les images existantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clés du service...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les options ci-dessous dépendent de la base de livres actuellement chargée en mémoire :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateur 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libellé du champ personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emplacement par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrer les rôles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répertoire des images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce répertoire remplace celui des images des livres pour réparer les liens de cette base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création automatique d&apos;un auteur inconnu nommé par un livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les listes de noms de l&apos;éditeur d&apos;auteurs omettent les auteurs déjà saisis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée de prêt par défaut (jours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jours d&apos;ouverture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jours fériés ouvrés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sous-menus « Prêter à » avec la liste des emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenêtre de prêt ouverte déployée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoriser les réservations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration (jours, 0 = jamais) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs des prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt en retard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt rendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleurs des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre en retard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre prêté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation des même couleurs que pour les livres pour repérer les prêts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création automatique d&apos;un emprunteur inconnu nommé par un prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêts en cours par emprunteur (0 = illimité)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courriel de relance en cas de prêt hors délai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délai avant la première relance (jours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relances multiples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Délai entre deux relances (jours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relances envoyées automatiquement au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé après l&apos;envoi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisation d&apos;une autre base d&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez pour modifier les couleurs de fond et
la couleur et le style de la fonte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille de la cellule = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marge de la cellule = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille des colonnes imprimées = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image de l&apos;indicateur (16 × 16 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image de l&apos;indicateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.ico *.gif *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voulez-vous supprimer l&apos;image associée à cet indicateur ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;image doit mesurer 16 pixels de large et de haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs partagée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base des emprunteurs (*.emp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources de recherche, dans l&apos;ordre où elles sont interrogées :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un code est cherché dans chaque source cochée, dans cet ordre, jusqu&apos;à ce que l&apos;une le trouve ; l&apos;auteur et le titre sont cherchés dans la première.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsModel</name>
    <message>
        <source>Le répertoire doit être relatif pour que le stockage des liens soit opérationnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire doit être absolu pour que le stockage des liens soit opérationnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire est introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne pouvez activer les courriels de relance sans avoir configurer au préalable les modèles de courriel et le serveur SMTP à utiliser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisez le bouton &apos;Editer les modèles&apos; pour accéder à ces paramètres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de liens correctement convertis = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de liens ne pouvant être convertis = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de liens déjà conforme = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si vous utilisez d&apos;autres bases de livres, il vous faudra déplacer leurs images manuellement puis utiliser les fonctions de réparation des liens du logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les emprunteurs n&apos;ont pu être enregistrés dans leur fichier actuel : la base des emprunteurs n&apos;a pas été changée, afin de conserver vos modifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous appliquer aux bases en mémoire le changement de stockage des liens externes ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin d&apos;accès vers la base de livres ne permet pas un stockage relatif.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsProxyForm</name>
    <message>
        <source>Configuration du proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serveur proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun trousseau de clés n&apos;a répondu : le mot de passe ne sera gardé que pendant cette session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsServiceKeysForm</name>
    <message>
        <source>Clés du service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clé d&apos;accès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clé secrète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher la clé secrète</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun trousseau de clés n&apos;a répondu : les clés ne seront gardées que pendant cette session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La recherche en ligne interroge le service web du catalogue avec vos propres clés, obtenues en vous inscrivant auprès du service ; Google Books accepte aussi une clé de votre compte Google. Elles sont gardées dans le trousseau de clés du bureau, jamais dans le fichier de configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clé Google Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facultative : sans clé, le quota partagé s&apos;applique</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureArea</name>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureForm</name>
    <message>
        <source>Choix d&apos;une image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien de l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse Web de l&apos;image à télécharger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collage du presse papier dans la zone du lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du fichier image à appliquer après le téléchargement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 existe déjà, souhaitez-vous le remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une erreur est apparue lors du téléchargement de l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureFrame</name>
    <message>
        <source>Icône</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 x %3
%4, %5 bits, %6 couleurs
%7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afficher l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir l&apos;image précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir l&apos;image suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un lien via Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le lien avec le fichier &apos;%1&apos; va être supprimé. Voulez vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; va être renommé. Voulez vous continuer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saisir le nouveau nom du fichier %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; n&apos;a pas pu être renommé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureLinks</name>
    <message>
        <source>Nombre de liens correctement convertis = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de liens ne pouvant être convertis = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de liens déjà conforme = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souhaitez-vous utiliser le répertoire par défaut de recherche des images actuellement configuré (%1) ?<byte value="xd"/>
 - Cliquez sur &apos;Oui&apos; pour effectuer la recherche dans ce répertoire<byte value="xd"/>
 - Cliquez sur &apos;Non&apos; pour modifier cette option puis effectuer la recherche dans le nouveau répertoire choisi<byte value="xd"/>
 - Cliquez sur &apos;Annuler&apos; pour interrompre l&apos;opération</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sélectionner le nouveau répertoire de recherche des images<byte value="xd"/>
Configuration actuelle : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens de la base ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etes-vous certain de vouloir supprimer l&apos;ensemble des liens invalides de la base ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun lien n&apos;a été détruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un lien a été détruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 liens ont été détruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous venez de modifier l&apos;emplacement des images associées aux %1. Souhaitez vous déplacer les %2 images de la base courante vers le nouvel emplacement ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération terminée. %1 images ont été déplacées dans le nouvel emplacement (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 images sont restées à leur place : le nouvel emplacement contient déjà un fichier du même nom, ou elles n&apos;ont pu être déplacées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auteurs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPriceCode</name>
    <message>
        <source>&lt;Toutes&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir remplacer le prix de certains livres de la base courante par celui donné par les codes de prix stocké en mémoire ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 prix ont été mis à jour dans la base de livre courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun prix n&apos;a été mis à jour dans la base de livre courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;est pas un fichier de codes de prix valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la liste des codes de prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est corrompu (code de prix no %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 est incomplet : il s&apos;arrête au milieu du code de prix no %2, gardé tel qu&apos;il a pu être lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 contient %3 code(s) de prix de plus que les %2 annoncés par son en-tête : ils ont été lus aussi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarde de la liste des codes de prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le code de prix de « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPriceCodeForm</name>
    <message>
        <source>Gérer les codes de prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvel éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes de prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer tous les codes affichés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez saisir le nom du nouvel éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez saisir le nom de la nouvelle collection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <source>Impossible d&apos;imprimer : aucune imprimante n&apos;est disponible.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgressCancel</name>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuickFilterBar</name>
    <message>
        <source>Filtrage rapide de la base affichée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ET logique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OU logique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efface la zone de filtrage rapide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque/affiche les prêts déjà rendus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masque/affiche les prêts en cours qui ne sont pas hors délai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRatings</name>
    <message>
        <source>Génial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Très bien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non défini</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecentDatabase</name>
    <message>
        <source> (accès relatif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 livres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRecordFileFrame</name>
    <message>
        <source>Le fichier %1 provient d&apos;une version plus récente de Tomary (format %2) : il est lu comme un fichier au format %3, et ce que cette version ne connaît pas peut y manquer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReminders</name>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : le corps du modèle de type liste ne contient pas de ligne commençant par le caractère @.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objet : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de courriels de relance envoyés = %1<byte value="xd"/>
Nombre de prêts hors délai concernés = %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun courriel de relance n&apos;a été envoyé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés faute d&apos;adresse = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de courriels non envoyés suite à une erreur = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmez-vous l&apos;envoi des courriels de relance ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperçu des courriels de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoi des courriels de relance en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReplace</name>
    <message>
        <source>Tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %1 du livre &apos;%2&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La chaîne de caractère recherchée a été trouvée dans %1 de l&apos;auteur &apos;%2&apos;. Voulez-vous effectuer le remplacement ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre d&apos;occurrences remplacées : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de valeurs rétablies : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nom d&apos;un auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le prénom d&apos;un auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le pseudo d&apos;un auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;année de parution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No de cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le nombre de pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une partie du commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (nom du fichier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une partie du nom du fichier image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une partie du lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le lieu de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (nom du fichier)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReplaceForm</name>
    <message>
        <source>Remplacer du texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte à rechercher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaîne de caractères à rechercher dans la base cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte de remplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaîne de caractères de remplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenir compte du filtrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permettre le remplacement d&apos;une partie d&apos;un champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorer la casse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs de la base des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champs de la base des auteurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aperçu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaque valeur qui serait remplacée, avant et après, sans rien modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nnuler le dernier remplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rétablit les valeurs modifiées par le dernier remplacement, jusqu&apos;au prochain enregistrement de la base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReplacePreviewForm</name>
    <message>
        <source>Aperçu du remplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Après</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune valeur ne serait remplacée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeurs qui seraient remplacées : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportDocument</name>
    <message>
        <source>Mise en page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Préparation des pages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportLayout</name>
    <message>
        <source>Page %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportPreviewForm</name>
    <message>
        <source>Aperçu avant impression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barre d&apos;outils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Première page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom : 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom : Page Entière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom : Largeur page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer en PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;imprimer la totalité des colonnes sélectionnées dans la grille.
Modifiez les options d&apos;impression en activant le mode multi-page et/ou en modifiant la fonte utilisée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une impression personnalisée a été choisie mais aucune colonne n&apos;a été sélectionnée.
Modifiez les options de la grille en ajoutant des colonnes à imprimer ou en réactivant l&apos;impression comme la grille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facteur de zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée : le document ne peut être imprimé que dans un fichier PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchCollection</name>
    <message>
        <source>Aucun livre ne correspond aux critères de recherche que vous avez spécifiés.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche de livres</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchCriteria</name>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie du prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monnaie de la cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservation du livre en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur présent dans la base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt du livre en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hors délai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur présent dans la base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchExistsForm</name>
    <message>
        <source>Il existe déjà une sélection de livre provenant d&apos;une précédente recherche.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération à réaliser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectuer une nouvelle recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compléter la sélection actuelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiner la sélection actuelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>Recherche de livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général (1/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général (2/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche enregistrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;une recherche enregistrée : choisissez-en une pour la reprendre, ou tapez un nom pour enregistrer les critères actuels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplace les critères par ceux de la recherche enregistrée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistre les critères actuels sous ce nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprime la recherche enregistrée de ce nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermeture de cette fenêtre et lancement de la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez ici pour que la condition ci-contre soit testée lors de la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teste si une image est ou non associée au livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edition des mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune recherche n&apos;est enregistrée sous le nom « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapez d&apos;abord le nom de la recherche à enregistrer (sans crochets, ni signe égal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun critère n&apos;est coché : il n&apos;y a rien à enregistrer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une recherche porte déjà le nom « %1 ». Voulez-vous la remplacer ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les recherches dans %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer la recherche enregistrée « %1 » ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jj/mm/aaaa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSmtpSender</name>
    <message>
        <source>Envoi des courriels annulé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun serveur de messagerie n&apos;est indiqué.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse de l&apos;expéditeur n&apos;est pas une adresse de courriel valide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de joindre le serveur de messagerie %1 (port %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 n&apos;a pas répondu à temps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La connexion chiffrée avec le serveur de messagerie %1 a été refusée : son certificat n&apos;a pas pu être vérifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 ne propose pas de connexion chiffrée (STARTTLS) : rien ne lui a été envoyé, ni identifiant ni courriel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de messagerie %1 a refusé l&apos;identifiant &quot;%2&quot; ou son mot de passe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de messagerie a refusé le destinataire %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de messagerie a refusé l&apos;adresse de l&apos;expéditeur %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La connexion avec le serveur de messagerie %1 a été interrompue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le courriel n&apos;a pas pu être envoyé : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestionnaire de bibliothèque personnelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.3b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24/10/2017</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatistics</name>
    <message>
        <source>Aucun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nouvelle base</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStyleSample</name>
    <message>
        <source>Exemple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTemplateForm</name>
    <message>
        <source>Editer le modèle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modèle par défaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise en gras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise en italique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner à gauche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligner à droite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insérer un code couleur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifié</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier %1 :<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextPreviewForm</name>
    <message>
        <source>Aperçu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTransferForm</name>
    <message>
        <source>Transfert des livres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de livre de destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base de livre dans laquelle le ou les livres sélectionnés seront transférés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choix de la base de livre de destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opération</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En cas de déplacement, le ou les livres sélectionnés seront supprimés de la base de livre courante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouverture de la base de destination après le transfert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La base de livre courante sera automatiquement sauvegardée au préalable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transférer également les éventuels prêts de livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transférer également les images associées au livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUnlockForm</name>
    <message>
        <source>Déverrouillage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateCommands</name>
    <message>
        <source>Visiter le site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mettre à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue suite à l&apos;erreur suivante :
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le programme %1 n&apos;a pas pu être lancé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpgrade</name>
    <message>
        <source>Mise à jour de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le site ne propose aucune version plus récente que la version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le site ne donne pas l&apos;empreinte SHA-256 de l&apos;archive de la version %1 : elle ne sera pas installée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier du programme ne peut pas être modifié : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive doit venir d&apos;une adresse https : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive téléchargée ne correspond pas à l&apos;empreinte SHA-256 publiée par le site : elle ne sera pas installée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être écrit : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le site ne répond plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive dépasse la taille permise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirection refusée vers : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de redirections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive n&apos;a pas pu être téléchargée : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un nom de fichier refusé : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Décompression en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente de la fermeture de %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mise à jour en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copie des bases de données...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce répertoire contient une copie de %1 version %2
Il a été créé le %3 pendant la mise à jour du logiciel en version %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il contient également une copie des bases de données qui ont pu être localisées.
ATTENTION : Si vous utilisez plusieurs bases distinctes dans des répertoires
différents, il est possible que certaines d&apos;entre elles n&apos;aient pas été copiées.
Si tel est le cas, il est fortement recommandé d&apos;en faire une copie de sauvegarde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En cas de besoin de restauration de toute ou partie des éléments ainsi sauvegardés, la méthode
la plus sûre est de le faire dans leur dossier d&apos;origine. Vous le trouverez dans cette liste :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nettoyage en cours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La mise à jour de %1 en version %2 est maintenant terminée.
Une copie de la version précédente (%3) a été conservée dans le répertoire suivant :
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les bases de données qui ont pu être localisées y ont été également copiées.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue avant son terme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La mise à jour de %1 a été interrompue suite à l&apos;erreur suivante :
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une copie des éléments de la version précédente qui ont déjà été
remplacés a été conservée dans le répertoire suivant :
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpgradeForm</name>
    <message>
        <source>Mise à jour de Tomary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrompre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewAuthorForm</name>
    <message>
        <source>Fiche de l&apos;auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de naissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu de décès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age de l&apos;auteur (si décédé, âge à sa mort)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewBookForm</name>
    <message>
        <source>Fiche du livre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Général</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année de parution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maison d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lieu d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date d&apos;achat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résumé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mots clés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewBorrowerForm</name>
    <message>
        <source>Fiche de l&apos;emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code ou matricule associé à l&apos;emprunteur (code barre...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewIma</name>
    <message>
        <source>Aperçu de l&apos;image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier &apos;%1&apos; est introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TViewLoanForm</name>
    <message>
        <source>Fiche du prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Livre emprunté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emprunteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date du prêt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWebBookSource</name>
    <message>
        <source>Saisissez un auteur ou un titre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse du service est incorrecte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La réponse de %1 n&apos;a pas la forme attendue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a répondu par l&apos;erreur HTTP %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service reçoit trop de demandes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le service est momentanément indisponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réessayez plus tard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réessayez dans %1 secondes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réessayez à partir de %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWebServiceForm</name>
    <message>
        <source>Recherche d&apos;un livre sur le Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code ISBN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur &amp;&amp; Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer la recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Première page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page précédente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Détails &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restituer/éclater le titre initial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Année d&apos;édition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditeur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir la page web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverser la liste des images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajoute les livres sélectionnés et garde la fenêtre ouverte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n image(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Convertir en code EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un auteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajoute à la base un livre par résultat sélectionné.
Avec Ctrl ou Maj enfoncé : les ajoute et garde la fenêtre ouverte
(Ctrl garde les résultats, Maj vide la recherche).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporte dans la fiche du livre les champs retenus du livre affiché
(clic droit sur un champ : &quot;Ignorer ce champ&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toutes les sources, dans l&apos;ordre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recherche dans : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXmlExchange</name>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates de relance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le document XML n&apos;a pas pu être écrit : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML est vide. Rien n&apos;a été importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML contient une définition de type de document (ligne %1) : il n&apos;est pas importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML est illisible à la ligne %1, colonne %2. Rien n&apos;a été importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML semble invalide. Opération annulée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier XML s&apos;arrête avant sa fin (ligne %1). Rien n&apos;a été importé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu :<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZipFile</name>
    <message>
        <source>Le fichier %1 n&apos;est pas une archive ZIP lisible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le répertoire de l&apos;archive est illisible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient trop de fichiers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un nom de fichier refusé : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un lien : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un dossier : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un fichier chiffré : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient un fichier compressé d&apos;une manière inconnue : &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive contient deux fois le fichier &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;archive est trop grande.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
