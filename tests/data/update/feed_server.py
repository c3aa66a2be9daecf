#!/usr/bin/env python3
"""A stand-in for the program's web site, on 127.0.0.1, for the update tests.

Serves the files of the folder given as argument (a site's "rss/news.xml").
The first line written to stdout is "port <n>".
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


handler = functools.partial(Handler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
print('port', server.server_address[1], flush=True)
server.serve_forever()
