#!/usr/bin/env python3
"""Writes the seed corpora (fuzz/corpus/<target>/) and the dictionaries
(fuzz/dict/<target>.dict) of the fuzz targets. Every seed is a file the
project writes or generates itself: the bundled example library and its
tables, a small library from `tomary-cli generate --folder`, and the book,
author, loan and borrower files of every format version, laid out as the
tests lay them out. Run it again after a format changes:

    fuzz/make-corpus.py build-fuzz/src/cli/tomary-cli
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FUZZ = ROOT / "fuzz"
EXAMPLE = ROOT / "resources" / "example"
HEADER = "TOMARY for Windows - Format de fichier "

START_KEY, MULTIPLIER, INCREMENT = 0x4E27, 0xA3C5, 0x1F69


def scramble(plain: bytes) -> bytes:
    out = bytearray()
    key = START_KEY
    for b in plain:
        s = b ^ (key >> 8)
        if s > 32:
            out.append(s)
            carried = s
        else:
            out += bytes((32, b))
            carried = b
        key = ((key + carried) * MULTIPLIER + INCREMENT) & 0xFFFF
    return bytes(out)


def unscramble(line: bytes) -> bytes:
    out = bytearray()
    key = START_KEY
    i = 0
    while i < len(line):
        b = line[i]
        if b == 32:
            i += 1
            if i == len(line):
                break
            b = line[i]
            out.append(b)
        else:
            out.append(b ^ (key >> 8))
        key = ((key + b) * MULTIPLIER + INCREMENT) & 0xFFFF
        i += 1
    return bytes(out)


def native_lines(data: bytes):
    lines, start, i = [], 0, 0
    while i < len(data):
        c = data[i]
        if c == 32:
            i += 2
            continue
        if c in (13, 10):
            lines.append(data[start:i])
            if c == 13 and i + 1 < len(data) and data[i + 1] == 10:
                i += 1
            i += 1
            start = i
            continue
        i += 1
    if start < len(data):
        lines.append(data[start:])
    return [unscramble(l).decode("cp1252", "replace") for l in lines]


def native_file(lines) -> bytes:
    return b"".join(scramble(l.encode("cp1252", "replace")) + b"\r\n" for l in lines)


def version_text(v):
    return HEADER + f"{v:.1f}"


# ---- book files of every version (the layout of tests/data/tst_bookfile.cpp)

def book_header(v, count):
    l = [version_text(v)]
    if v > 13:
        l.append("Ma bibliothèque")
    if v > 2:
        l += ["Lu", "Prêté", "Signé", "Neuf"]
    if v > 8:
        l += ["", "", "", ""]
    if v > 7:
        l.append("Lieu")
    if v > 14:
        l += ["2", "Auteur", "Illustrateur"]
    if v > 16:
        l.append("Bureau")
    if v > 18:
        l.append("")
    l.append(str(count))
    return l


def book_record(v, n):
    N = str(n)
    l = []
    if v >= 9:
        l += ["è2", "Hugo", "Victor", "", "Auteur", "Doré", "Gustave", "GD", "Illustrateur"]
    else:
        l.append("èHugo")
    if 5 <= v < 9:
        l.append("Victor")
    l.append("Titre " + N)
    if v > 1:
        l.append("Original " + N)
    if 3 < v < 9:
        l.append("Baudelaire")
    l += ["Folio", "Génial", "Roman"]
    if v > 8:
        l.append("9782070409228")
    l += [str(100 + n), "P", "1862"]
    if v > 4:
        l += ["Gallimard", "Paris"]
    l += ["Les Misérables", "2"]
    if v > 4:
        l.append("1 2 3 4 p.")
    l += ["12/05/1990", "12,50 €"]
    if v > 12:
        l.append("USD")
    l += ["Salon", "O"]
    if v > 1:
        l += ["N", "O", "X"]
    l += ["2", "Ligne un", "Ligne deux"]
    if v > 10:
        l += ["2", f"img/a{N}.jpg", "img/b.jpg"]
    else:
        l.append(f"img/a{N}.jpg")
    if v > 9:
        l += ["255", "-16777211", "-16777208", "-1", "True", "0"]
    if v > 12:
        l += ["Poche", "110x178", "250", "2", "http://example.org/" + N, "docs/notice.pdf", "1", "Résumé"]
    if v > 15:
        l.append("roman classique")
    if v > 17:
        l += ["30,5", "EUR"]
    if v > 19:
        l += ["-1", "01/02/2017", "Martin", "Anne"]
    if v > 5:
        l.append("ID" + N)
    if v == 6:
        l.append("O" if n == 0 else "N")
    return l


def book_file(v, count=2):
    lines = book_header(v, count)
    for n in range(count):
        lines += book_record(v, n)
    return native_file(lines)


# ---- the other native files: a few records of the example (or of the
# generated library), under the header of each version

def first_records(lines, header_lines, keep):
    """The header, the count and the first `keep` records of a native file."""
    head = lines[:header_lines]
    records, current = [], None
    for line in lines[header_lines + 1:]:
        if line.startswith("è"):
            current = [line]
            records.append(current)
        elif current is not None:
            current.append(line)
    kept = records[:keep]
    out = head + [str(len(kept))]
    for r in kept:
        out += r
    return out


def with_version(lines, v):
    return [version_text(v)] + lines[1:]


def price_codes(folder: pathlib.Path):
    """The price-code file ("Tomary.prx", version 1.0) as the program writes it."""
    codes = [("Folio", "<Toutes>", "F1;F2", "5,50 €"), ("Folio", "Policier", "F2,F3", "7,10"),
             ("Éditions « Œuvre »", "<Toutes>", "A", "12")]
    def prx(rows):
        lines = [version_text(1.0), str(len(rows))]
        for publisher, collection, sizes, price in rows:
            lines += ["è" + publisher, collection, sizes, price]
        return native_file(lines)
    write(folder, "codes.prx", prx(codes))
    write(folder, "vide.prx", prx([]))
    write(folder, "un.prx", prx(codes[:1]))


def write(folder: pathlib.Path, name: str, data: bytes):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def dictionary(path: pathlib.Path, words, encoding="cp1252"):
    seen, out = set(), ["# Tokens of the format, one per line (libFuzzer dictionary)."]
    for w in words:
        if not w or w in seen:
            continue
        seen.add(w)
        escaped = "".join(c if (32 <= ord(c) < 127 and c not in '"\\') else
                          "".join(f"\\x{b:02X}" for b in c.encode(encoding, "replace")) for c in w)
        out.append(f'"{escaped}"')
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("\n".join(out) + "\n")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    cli = pathlib.Path(sys.argv[1]).resolve()
    corpus = FUZZ / "corpus"
    # The folders made here (the seeds of picturedownload are written by hand).
    for target in ("bookfile", "authorfile", "loanfile", "borrowerfile", "borrowerlock", "configuration",
                   "savedsearches", "example", "startupswitches", "singleinstance", "desktopentry"):
        shutil.rmtree(corpus / target, ignore_errors=True)
    with tempfile.TemporaryDirectory() as work:
        generated = pathlib.Path(work) / "genere"
        subprocess.run([str(cli), "generate", "--books", "4", "--seed", "7", "--folder", str(generated)],
                       check=True, stdout=subprocess.DEVNULL)
        gen = {p.name: p.read_bytes() for p in generated.iterdir() if p.is_file()}

    # Books: every version, the generated library, the example.
    for v in range(1, 21):
        write(corpus / "bookfile", f"version-{v:02d}.LIV", book_file(v))
    write(corpus / "bookfile", "version-20-vide.LIV", book_file(20, 0))
    write(corpus / "bookfile", "genere.LIV", gen["Bibliotheque.LIV"])
    write(corpus / "bookfile", "exemple.LIV", (EXAMPLE / "Exemple.LIV").read_bytes())

    # Authors (header: version, count), loans (version, count), borrowers (version, count).
    kinds = [("authorfile", "Tomary.aut", "Tomary.aut", 7, ".aut"),
             ("loanfile", "Exemple.PRE", "Bibliotheque.PRE", 6, ".PRE"),
             ("borrowerfile", "Tomary.emp", "Tomary.emp", 3, ".emp")]
    for target, example_name, generated_name, newest, ext in kinds:
        example = first_records(native_lines((EXAMPLE / example_name).read_bytes()), 1, 3)
        for v in range(1, newest + 1):
            write(corpus / target, f"version-{v}{ext}", native_file(with_version(example, v)))
        write(corpus / target, f"genere{ext}", gen[generated_name])
        write(corpus / target, f"exemple{ext}", (EXAMPLE / example_name).read_bytes())
        write(corpus / target, f"vide{ext}", native_file([version_text(newest), "0"]))

    # The borrower lock: as the program writes it, and the older three-line form.
    lock = corpus / "borrowerlock"
    write(lock, "complet.lck", b"/usr/bin/tomary\r\nposte\r\n45000\r\n4242\r\n")
    write(lock, "trois-lignes.lck", b"C:\\Program Files\\Vinylo\\Vinylo.exe\r\nBUREAU\r\n43000\r\n")
    write(lock, "coupe.lck", b"/usr/bin/tomary\r\nposte")

    # The configuration the program writes, and the smallest one.
    ini = gen["Tomary.ini"]
    write(corpus / "configuration", "genere.ini", ini)
    write(corpus / "configuration", "court.ini", b"[DIVERS]\r\nNomComplet=2\r\n")
    write(corpus / "configuration", "utf8.ini", b"\xef\xbb\xbf[BASES]\r\nNomBaseLivres=Biblioth\xc3\xa8que \xe2\x82\xac.LIV\r\n")
    # The lists' layouts (GRIDS), as the configuration test keeps them.
    grids = (ROOT / "tests" / "data" / "configuration" / "example.ini").read_bytes()
    write(corpus / "configuration", "grilles.ini", grids)
    ini_text = ini.decode("cp1252", "replace")
    sections = re.findall(r"^\[([^\]\r\n]+)\]", ini_text, re.M)
    keys = re.findall(r"^([^=\[\r\n]+)=", ini_text, re.M)
    dictionary(FUZZ / "dict" / "configuration.dict",
               [f"[{s}]" for s in sections] + [k + "=" for k in keys] + ["\r\n", "=", "\xef\xbb\xbf", "-1", "0", "1",
                                                                      "2147483648", "<Aucune>", "[GRIDS]",
                                                                      "Books1Width=", "Books2Order=",
                                                                      "Books3Visible=", "Authors1Grouped=",
                                                                      "Loans2Sort=", "Borrowers1Printable=",
                                                                      "BooksCustomPrint="])

    # Saved searches: what the program writes and the lenient form of the tests.
    search_source = (ROOT / "src" / "search" / "TSearchCriteria.cpp").read_text()
    fields = re.findall(r'^\s*\{"([A-Za-z0-9]+)", "', search_source, re.M)
    symbols = ["=", "<>", "<", "<=", ">=", ">", "==", "!=", "=[", "=]"]
    write(corpus / "savedsearches", "prince.ini",
          "[Princes prêtés]\r\nTitle=== prince\r\nCost=>= 12,5\r\nLoanPresent=oui\r\n[autre]\r\nTitle=== y\r\n"
          .encode("cp1252"))
    write(corpus / "savedsearches", "melange.ini",
          b"[Mix]\r\nTitle=== prince\r\nNoSuchField=== x\r\nPagesNb=== 12\r\nFlag1=peut-etre\r\nFlag2=oui\r\n")
    write(corpus / "savedsearches", "dates.ini",
          b"[Dates]\r\nLoanDate=>= 01/01/2024\r\nDueDate=< 31/12/2024\r\nOverdue=non\r\nRating=>= 3\r\n")
    dictionary(FUZZ / "dict" / "savedsearches.dict",
               [f + "=" for f in fields] + [s + " " for s in symbols] + ["oui", "non", "[", "]", "\r\n",
                                                                        "01/01/2000", "12,5"])

    # The example tables: the whole bundled example, and a small one.
    tables = [(EXAMPLE / n).read_bytes() for n in
              ("exemple.tsv", "exemple-auteurs.tsv", "exemple-emprunteurs.tsv", "exemple-prets.tsv")]
    write(corpus / "example", "exemple.txt", b"\f\n".join(tables))
    small = [b"\n".join(t.split(b"\n")[:6]) + b"\n" for t in tables]
    write(corpus / "example", "petit.txt", b"\f\n".join(small))
    write(corpus / "example", "livres-seuls.txt", small[0])
    heading = [l for l in tables[0].split(b"\n") if l and not l.startswith(b"#")][0]
    dictionary(FUZZ / "dict" / "example.dict",
               ["\t", "\f\n", "#", "\\n", "; ", ", ", " [", "]", " (", ")", "Auteur", "01/01/2000", "\r\n"] +
               [w.decode() for w in heading.split(b"\t")], "utf-8")

    # The native files: the tokens of their plain lines (the custom mutator
    # inserts them into the unscrambled text).
    native = [HEADER, HEADER + "20.0", HEADER + "7.0", HEADER + "6.0", HEADER + "3.0", "è", "è1", "è2", "True",
              "False", "O", "N", "X", "-16777211", "-16777208", "0", "-1", "2147483647", "01/02/2017", "12,50 €",
              "Auteur", "Illustrateur", "img/a.jpg", "http://example.org/", "\r\n"]
    for target in ("bookfile", "authorfile", "loanfile", "borrowerfile"):
        dictionary(FUZZ / "dict" / f"{target}.dict", native)
    dictionary(FUZZ / "dict" / "pricecodefile.dict", native + ["<Toutes>", ";", ","])
    price_codes(corpus / "pricecodefile")
    dictionary(FUZZ / "dict" / "borrowerlock.dict",
               ["\r\n", "Tomary", "Vinylo", "Reelmark", "tomary", "/usr/bin/tomary", "45000", "C:\\"])


    # The command line: the arguments, each ended by NUL as the system hands them over.
    switches = corpus / "startupswitches"
    write(switches, "base.txt", b"/home/lecteur/Livres/Ma base.LIV\0")
    write(switches, "base-en-morceaux.txt", b"/home/lecteur/Mes\0livres/Base\0du salon.LIV\0")
    write(switches, "sauvegarde.txt", b"/BACKUP:/media/cle/Sauvegarde\0/Config\0/pictures\0")
    write(switches, "copies-seules.txt", b"/config\0/pictures\0/xml\0")
    write(switches, "mise-a-jour.txt", b"/upgrade\0/xml\0Base.liv\0")
    write(switches, "utf8.txt", "/home/lecteur/Bibliothèque €.LIV\0".encode())
    dictionary(FUZZ / "dict" / "startupswitches.dict",
               ["\0", "/backup:", "/BACKUP:", "/upgrade", "/config", "/pictures", "/xml", ".LIV", ".liv", " "],
               "utf-8")

    # The single-instance socket: what a later start sends, and what another peer might.
    instance = corpus / "singleinstance"
    write(instance, "un-chemin.txt", b"/home/lecteur/Livres/Ma base.LIV\n")
    write(instance, "plusieurs.txt", b"/a/Un.LIV\n\n  /b/Deux.LIV  \r\n/c/Trois.liv\n")
    write(instance, "coupe.txt", b"/a/Un.LIV\n/b/Coup")
    write(instance, "utf8.txt", "/home/lecteur/Bibliothèque €.LIV\n".encode())
    write(instance, "invalide.txt", b"/a/\xff\xfe\x00x.LIV\n")
    dictionary(FUZZ / "dict" / "singleinstance.dict", ["\n", "\r\n", ".LIV", "/", " ", "\0"], "utf-8")

    # The desktop entry: as the program writes it, and as others might.
    entry = corpus / "desktopentry"
    written = ("[Desktop Entry]\nType=Application\nName=Tomary\nGenericName=Gestionnaire de bibliothèque "
               "personnelle\nExec=\"/usr/bin/to\\\"ma\\$ry\" %f\nIcon=tomary\nTerminal=false\n"
               "MimeType=application/x-tomary-liv;\nCategories=Office;Database;Qt;\n")
    write(entry, "ecrite.desktop", written.encode())
    write(entry, "sans-guillemets.desktop", b"[Desktop Entry]\r\nExec=tomary %f\r\n")
    write(entry, "guillemet-ouvert.desktop", b"[Desktop Entry]\nExec=  \"/opt/Tomary/tomary\\")
    write(entry, "sans-exec.desktop", b"[Desktop Entry]\nName=Tomary\n")
    dictionary(FUZZ / "dict" / "desktopentry.dict",
               ["[Desktop Entry]", "Exec=", "\"", "\\", "%f", "\n", "\r\n", "MimeType=", "/usr/bin/tomary", " "],
               "utf-8")

    zip_seeds(corpus / "zipfile")


def zip_seeds(folder: pathlib.Path):
    """The upgrade's archive: plain files stored and deflated, and the entries it refuses."""
    import io
    import zipfile
    shutil.rmtree(folder, ignore_errors=True)

    def archive(entries):
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w") as z:
            for name, data, method, mode in entries:
                info = zipfile.ZipInfo(name, date_time=(2024, 9, 1, 0, 0, 0))
                info.compress_type = method
                info.create_system = 3
                info.external_attr = mode << 16
                z.writestr(info, data)
        return out.getvalue()

    d, st = zipfile.ZIP_DEFLATED, zipfile.ZIP_STORED
    write(folder, "programme.zip", archive([("tomary", b"\x7fELF" + b"tomary " * 300, d, 0o100755),
                                            ("tomary_fr.qm", b"", d, 0o100644),
                                            ("LISEZMOI.txt", "Mise à jour".encode(), st, 0o100644)]))
    write(folder, "parent.zip", archive([("../evil", b"x", d, 0o100644)]))
    write(folder, "lien.zip", archive([("tomary", b"/bin/sh", st, 0o120777)]))
    write(folder, "dossier.zip", archive([("lib/", b"", st, 0o40755), ("lib/a.so", b"a", d, 0o100644)]))
    bad = bytearray(archive([("tomary", b"program " * 50, st, 0o100755)]))
    bad[bad.index(b"program") + 3] ^= 1
    write(folder, "crc.zip", bytes(bad))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--zip":
        zip_seeds(pathlib.Path(sys.argv[2]))
    else:
        main()
