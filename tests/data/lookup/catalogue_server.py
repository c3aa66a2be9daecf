#!/usr/bin/env python3
"""A stand-in for the catalogue service, on 127.0.0.1, for the lookup tests.

Every request's signature is checked with Python's own hmac (a wrong one is
answered as the service does, 403 SignatureDoesNotMatch). The AssociateTag of
the request names what to answer (see SCENARIOS). One line per request goes to
stdout: "request <ms since start> <signature ok 1/0> <tag> <decoded main value>".
The first line is "port <n>". Arguments: the secret key, the recorded answers' folder.
"""
import base64
import hashlib
import hmac
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse

SECRET = sys.argv[1].encode()
DATA = sys.argv[2]
START = time.monotonic()
LOCK = threading.Lock()

FILES = {
    'isbn': 'us-itemlookup-isbn-trimmed.xml',
    'fr-error': 'fr-itemlookup-error-invalidparametervalue.xml',
    'jp': 'jp-itemlookup-large-books.xml',
    'de': 'de-itemsearch-large-books.xml',
    'noexact': 'us-itemsearch-error-noexactmatches.xml',
}

SIGNATURE_ERROR = (b'<?xml version="1.0"?>\n<ItemLookupErrorResponse xmlns="http://ecs.amazonaws.com/doc/2011-08-01/">'
                   b'<Error><Code>SignatureDoesNotMatch</Code><Message>The request signature we calculated does not '
                   b'match the signature you provided.</Message></Error><RequestId>1</RequestId></ItemLookupErrorResponse>')
EXPIRED = (b'<ItemLookupErrorResponse xmlns="http://ecs.amazonaws.com/doc/2013-08-01/"><Error><Code>RequestExpired'
           b'</Code><Message>Request has expired. Timestamp date is 2016-11-16T12:34:00Z.</Message></Error>'
           b'<RequestId>2</RequestId></ItemLookupErrorResponse>')
XHTML = (b'<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" '
         b'"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">\n<html xmlns="http://www.w3.org/1999/xhtml">'
         b'<head><title>Proxy</title></head><body><p>Access denied by the proxy.</p></body></html>')


def signature_ok(host, query):
    params = query.split('&')
    given = [p for p in params if p.startswith('Signature=')]
    rest = sorted(p for p in params if not p.startswith('Signature='))
    if len(given) != 1:
        return False
    to_sign = 'GET\n%s\n/onca/xml\n%s' % (host, '&'.join(rest))
    digest = base64.b64encode(hmac.new(SECRET, to_sign.encode(), hashlib.sha256).digest()).decode()
    return hmac.compare_digest(digest, urllib.parse.unquote(given[0][len('Signature='):]))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def answer(self, status, body, kind='text/xml; charset=UTF-8', extra=()):
        self.send_response(status)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path, _, query = self.path.partition('?')
        args = dict(urllib.parse.parse_qsl(query, keep_blank_values=True))
        tag = args.get('AssociateTag', '')
        ok = path == '/onca/xml' and signature_ok(self.headers.get('Host', ''), query)
        value = args.get('ItemId') or args.get('Keywords') or ''
        with LOCK:
            print('request %d %d %s %s' % (int((time.monotonic() - START) * 1000), ok, tag,
                                           value.encode('unicode_escape').decode()), flush=True)
        if tag.startswith('redirect'):
            # Redirects come before any check, as a front server's would.
            hop = int(args.get('hop', '0'))
            if tag == 'redirect-file':
                return self.answer(302, b'', extra=[('Location', 'file:///etc/passwd')])
            return self.answer(302, b'', extra=[('Location', '/onca/xml?%s&hop=%d' % (query, hop + 1))])
        if tag == 'stall' or tag == 'cancel':
            time.sleep(8)
            return
        if not ok:
            return self.answer(403, SIGNATURE_ERROR)
        if tag in FILES:
            with open(os.path.join(DATA, FILES[tag]), 'rb') as f:
                return self.answer(200, f.read())
        if tag == 'throttle':
            with open(os.path.join(DATA, 'error-requestthrottled.xml'), 'rb') as f:
                return self.answer(503, f.read())
        if tag == 'expired':
            return self.answer(400, EXPIRED)
        if tag == 'malformed':
            return self.answer(200, b'<?xml version="1.0"?><ItemLookupResponse><Items><Item><ASIN>1</ASIN>')
        if tag == 'empty':
            return self.answer(200, b'')
        if tag == 'html':
            return self.answer(200, XHTML, 'text/html')
        if tag.startswith('status'):
            return self.answer(int(tag[6:]), b'<html><body>Erreur</body></html>', 'text/html')
        if tag == 'big':
            self.send_response(200)
            self.send_header('Content-Type', 'text/xml')
            self.send_header('Content-Length', str(17 * 1024 * 1024))
            self.end_headers()
            try:
                for _ in range(17 * 16):
                    self.wfile.write(b' ' * 65536)
            except OSError:
                pass
            return
        return self.answer(404, b'unknown scenario', 'text/plain')


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


server = Server(('127.0.0.1', 0), Handler)
print('port %d' % server.server_address[1], flush=True)
server.serve_forever()
