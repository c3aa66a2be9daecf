#!/usr/bin/env python3
"""Serves recorded answers of the book catalogues on 127.0.0.1, to try the
lookups of Tomary without a network.

    scripts/recorded-lookups.py PORT [--shared FOLDER]

PORT 0 takes a free port. FOLDER is the folder of the shared real-world samples
(default: ../shared beside the source tree). The first line printed is
"Réponses enregistrées sur http://127.0.0.1:PORT"; then what is served, the
lines to put in the [WEBSERVICES] section of Tomary.ini, and one line per
request ("GET <path> -> <answer>"). Python 3's standard library only.

What is answered (a code is compared without its hyphens):
  catalogue (/onca/xml, any locale's host; the signature is not checked)
    ItemLookup of 0439784549 / 9780439784542  -> us-itemlookup-isbn-trimmed.xml
    ItemLookup of ASINs, ISBNs or EANs of the Japanese or German recorded
      answers                                  -> that answer, with only the items asked
    ItemSearch whose author (or keywords) holds "Aaronovitch"
                                               -> de-itemsearch-large-books.xml (the same
                                                  recorded page 1 for every page asked)
    anything else                              -> us-itemsearch-error-noexactmatches.xml
  Open Library (/openlibrary), BnF (/bnf/api/SRU), Google Books (/googlebooks/books/v1):
    the recorded answers of tests/data/lookup for 0439784549 (Harry Potter 6) and
    for a search by author/title ("Rowling", "Harry Potter"; BnF also "Goscinny",
    "Uderzo", "Astérix"); anything else -> the recorded "nothing found" answer
    (Open Library has no recorded empty search: an empty one is written in its format).
  ECB daily rates (/stats/eurofxref/eurofxref-daily.xml) -> the document of 11 June 2018.
  Pictures: every picture address inside the answers is rewritten to /covers/... on
    this server, which answers any /covers/... or /openlibrary-covers/... address with a
    generated PNG cover (its colour follows the address).
"""
import hashlib
import http.server
import json
import os
import re
import socketserver
import struct
import sys
import threading
import urllib.parse
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
WEB = os.path.join(SOURCE, 'tests', 'data', 'lookup')
KNOWN_CODES = {'0439784549', '9780439784542'}
LOCK = threading.Lock()


def usage():
    sys.stderr.write('usage: recorded-lookups.py PORT [--shared FOLDER]\n')
    sys.exit(2)


def arguments():
    args = sys.argv[1:]
    if not args or not args[0].isdigit():
        usage()
    port = int(args[0])
    shared = os.path.join(os.path.dirname(SOURCE), 'shared')
    rest = args[1:]
    while rest:
        if rest[0] == '--shared' and len(rest) > 1:
            shared = os.path.abspath(rest[1])
            rest = rest[2:]
        else:
            usage()
    return port, shared


PORT, SHARED = arguments()
CATALOGUE = os.path.join(SHARED, 'testdata', 'catalogue')
ECB = os.path.join(SHARED, 'testdata', 'ecb', 'eurofxref-daily-2018-06-11.xml')


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def png(width, height, seed):
    """A cover: a coloured page with a darker band and frame, as PNG bytes."""
    digest = hashlib.sha1(seed.encode()).digest()
    base = (64 + digest[0] % 160, 64 + digest[1] % 160, 64 + digest[2] % 160)
    dark = tuple(c // 2 for c in base)
    rows = []
    for y in range(height):
        row = bytearray(b'\x00')
        band = height // 3 <= y < height // 3 + height // 6
        for x in range(width):
            frame = x < 4 or y < 4 or x >= width - 4 or y >= height - 4
            row += bytes(dark if frame or band else base)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


def digits(code):
    return re.sub(r'[^0-9Xx]', '', code).upper()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    # --- helpers ---------------------------------------------------------
    def base(self):
        return 'http://127.0.0.1:%d' % self.server.server_address[1]

    def covers(self, body):
        """Points the picture addresses of an answer at this server."""
        text = body.decode('utf-8')
        base = self.base()

        def local(match):
            url = urllib.parse.urlsplit(match.group(2))
            path = url.path + ('?' + url.query if url.query else '')
            return match.group(1) + base + '/covers/' + url.netloc + path + match.group(3)

        text = re.sub(r'(<URL>)\s*(https?://[^<\s]+\.(?:jpe?g|png|gif))\s*(</URL>)', local, text, flags=re.I)
        text = re.sub(r'("(?:smallThumbnail|thumbnail|small|medium|large|extraLarge)": ")(https?://[^"]+)(")',
                      local, text)
        return text.encode('utf-8')

    def answer(self, status, body, kind, what):
        with LOCK:
            print('GET %s -> %s' % (self.path, what), flush=True)
        self.send_response(status)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def xml(self, path, body=None, status=200):
        if body is None:
            body = read(path)
        self.answer(status, self.covers(body), 'text/xml; charset=UTF-8', os.path.basename(path))

    def json(self, path, body=None, status=200):
        if body is None:
            body = read(path)
        self.answer(status, self.covers(body), 'application/json; charset=UTF-8', os.path.basename(path))

    # --- services --------------------------------------------------------
    def do_GET(self):
        path, _, query = self.path.partition('?')
        args = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
        if path == '/onca/xml':
            return self.catalogue(args)
        if path.startswith('/openlibrary/'):
            return self.openlibrary(path[len('/openlibrary'):], args)
        if path.startswith('/bnf/api/SRU'):
            return self.bnf(args)
        if path.startswith('/googlebooks/books/v1/'):
            return self.googlebooks(path[len('/googlebooks/books/v1'):], args)
        if path.endswith('/eurofxref-daily.xml'):
            return self.answer(200, read(ECB), 'text/xml', os.path.basename(ECB))
        if path.startswith('/covers/') or path.startswith('/openlibrary-covers/'):
            return self.answer(200, png(120, 180, path), 'image/png', 'generated cover')
        self.answer(404, b'Not Found\n', 'text/plain', '404')

    def catalogue(self, args):
        operation = args.get('Operation', '')
        if operation == 'ItemLookup':
            asked = {digits(c) for c in args.get('ItemId', '').split(',') if c.strip()}
            if asked & KNOWN_CODES:
                return self.xml(os.path.join(CATALOGUE, 'us-itemlookup-isbn-trimmed.xml'))
            for name in ('jp-itemlookup-large-books.xml', 'de-itemsearch-large-books.xml'):
                path = os.path.join(CATALOGUE, name)
                body = read(path).decode('utf-8')
                kept = []

                def keep(match):
                    item = match.group(0)
                    codes = {digits(c) for c in re.findall(r'<(?:ASIN|ISBN|EAN)>([^<]*)<', item)}
                    if codes & asked:
                        kept.append(item)
                        return item
                    return ''

                filtered = re.sub(r'<Item>.*?</Item>\s*', keep, body, flags=re.S)
                if kept:
                    return self.xml(path, filtered.encode('utf-8'))
        elif operation == 'ItemSearch':
            words = ' '.join(args.get(k, '') for k in ('Author', 'Keywords', 'Title')).lower()
            if 'aaronovitch' in words:
                return self.xml(os.path.join(CATALOGUE, 'de-itemsearch-large-books.xml'))
        self.xml(os.path.join(CATALOGUE, 'us-itemsearch-error-noexactmatches.xml'))

    def openlibrary(self, path, args):
        folder = os.path.join(WEB, 'openlibrary')
        if path == '/api/books':
            key = args.get('bibkeys', '')
            if digits(key.partition(':')[2]) in KNOWN_CODES or key == 'OLID:OL7353617M':
                return self.json(os.path.join(folder, 'books-found.json'))
            return self.json(os.path.join(folder, 'books-none.json'))
        if path == '/search.json':
            words = (args.get('author', '') + ' ' + args.get('title', '')).lower()
            page = args.get('page', '1')
            if ('rowling' in words or 'harry potter' in words) and page in ('1', '2'):
                return self.json(os.path.join(folder, 'search-page%s.json' % page))
            empty = json.dumps({'numFound': 0, 'start': 0, 'numFoundExact': True, 'docs': []}).encode()
            return self.json('empty search (written here)', empty)
        self.answer(404, b'{}', 'application/json', '404')

    def bnf(self, args):
        folder = os.path.join(WEB, 'bnf')
        cql = args.get('query', '')
        lower = cql.lower()
        if 'bib.persistentid' in lower:
            ark = re.search(r'ark:/[0-9]+/[0-9a-z]+', cql)
            for name in ('isbn-series.xml', 'search-authors.xml'):
                path = os.path.join(folder, name)
                body = read(path).decode('utf-8')
                if ark and ark.group(0) in body:
                    records = re.findall(r'<srw:record>.*?</srw:record>', body, flags=re.S)
                    other = [r for r in records if ark.group(0) not in r]
                    for record in other:
                        body = body.replace(record, '')
                    body = re.sub(r'<srw:numberOfRecords>\d+<', '<srw:numberOfRecords>1<', body)
                    return self.xml(path, body.encode('utf-8'))
        elif 'bib.isbn' in lower:
            code = re.search(r'bib\.isbn all "([^"]*)"', cql)
            if code and digits(code.group(1)) in KNOWN_CODES:
                return self.xml(os.path.join(folder, 'isbn-series.xml'))
        elif any(w in lower for w in ('goscinny', 'uderzo', 'astérix', 'asterix')):
            return self.xml(os.path.join(folder, 'search-authors.xml'))
        elif 'rowling' in lower or 'harry potter' in lower:
            return self.xml(os.path.join(folder, 'isbn-series.xml'))
        self.xml(os.path.join(folder, 'none.xml'))

    def googlebooks(self, path, args):
        folder = os.path.join(WEB, 'googlebooks')
        found = os.path.join(folder, 'isbn-found.json')
        if path == '/volumes':
            q = args.get('q', '').lower()
            if q.startswith('isbn:'):
                if digits(q[5:]) in KNOWN_CODES:
                    return self.json(found)
            elif 'rowling' in q or 'harry potter' in q:
                return self.json(found)
            return self.json(os.path.join(folder, 'none.json'))
        if path.startswith('/volumes/'):
            wanted = path[len('/volumes/'):]
            for name in ('isbn-found.json', 'no-isbn.json', 'other-currency.json'):
                data = json.loads(read(os.path.join(folder, name)))
                volumes = data.get('items', [data]) if isinstance(data, dict) else []
                for volume in volumes:
                    if volume.get('id') == wanted:
                        return self.json(name + ' (the volume ' + wanted + ')',
                                         json.dumps(volume, ensure_ascii=False).encode('utf-8'))
        self.json(os.path.join(folder, 'none.json'), status=404)


def main():
    for needed in (CATALOGUE, ECB, WEB):
        if not os.path.exists(needed):
            sys.stderr.write('introuvable : %s (voir --shared)\n' % needed)
            sys.exit(2)
    server = Server(('127.0.0.1', PORT), Handler)
    base = 'http://127.0.0.1:%d' % server.server_address[1]
    hosts = ''.join('Host%s=%s\n' % (site, base) for site in ('FR', 'US', 'UK', 'CA', 'DE', 'IT', 'ES'))
    print('Réponses enregistrées sur %s' % base)
    print(__doc__.split('What is answered')[1].split('\n', 1)[1].rstrip())
    print()
    print('Lines for the [WEBSERVICES] section of Tomary.ini (Tomary closed while you edit it):')
    print('[WEBSERVICES]\n' + hosts
          + 'OpenLibraryAddress=%s/openlibrary\n' % base
          + 'OpenLibraryCoversAddress=%s/openlibrary-covers\n' % base
          + 'BnfAddress=%s/bnf/api/SRU\n' % base
          + 'GoogleBooksAddress=%s/googlebooks/books/v1\n' % base
          + 'RatesAddress=%s/stats/eurofxref/eurofxref-daily.xml' % base)
    print('The catalogue still needs keys (any text): the options\' "Clés du service", or for '
          'tomary-cli a file of "AccessKeyId=..." and "SecretKey=..." lines, mode 0600, given with --keys.')
    print('Example: tomary-cli lookup --isbn 0-439-78454-9 --config Tomary.ini --keys keys.txt')
    print('Ctrl-C stops the server.', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == '__main__':
    main()
