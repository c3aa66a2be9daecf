#!/usr/bin/python3
"""A small SMTP server on 127.0.0.1 for the mail tests (aiosmtpd).

Prints "PORT <n>" once it listens. Every message it accepts is read back with
the standard email package (default policy) and written as
<folder>/message-<n>.json; every connection adds a line to
<folder>/connections.txt.

  --folder DIR            where to write (required)
  --tls CERT KEY          offer STARTTLS and require it before anything else
  --implicit-tls CERT KEY speak TLS from the first byte (smtps), no STARTTLS
  --auth USER PASSWORD    require this login (only over TLS)
  --refuse ADDRESS        answer 550 to RCPT TO for this address (repeatable)
  --exit-after N          leave abruptly when a message begins after N were accepted
  --slow-after N          wait five seconds before accepting the sender of each message after the Nth
"""
import argparse
import asyncio
import email
import email.policy
import email.utils
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def addresses(header):
    if header is None:
        return []
    return [[a.display_name, a.addr_spec] for a in header.addresses]


def describe(envelope, count):
    raw = envelope.original_content or envelope.content
    message = email.message_from_bytes(raw, policy=email.policy.default)
    defects = [type(d).__name__ for d in message.defects]
    for name, value in message.items():
        defects += [name + ":" + type(d).__name__ for d in getattr(value, "defects", [])]
    lines = raw.split(b"\r\n")
    head = raw.split(b"\r\n\r\n", 1)[0]
    date = message["date"]
    return {
        "index": count,
        "mail_from": envelope.mail_from,
        "rcpt_tos": envelope.rcpt_tos,
        "from": addresses(message["from"]),
        "to": addresses(message["to"]),
        "cc": addresses(message["cc"]),
        "subject": str(message["subject"]),
        "raw_subject": head.split(b"Subject: ", 1)[1].split(b"\r\nDate:", 1)[0].decode("ascii", "replace"),
        "date": date.datetime.isoformat() if date is not None and date.datetime is not None else "",
        "message_id": str(message["message-id"]),
        "mime_version": str(message["mime-version"]),
        "content_type": message.get_content_type(),
        "charset": message.get_content_charset() or "",
        "transfer_encoding": str(message["content-transfer-encoding"]),
        "body": message.get_content(),
        "defects": defects,
        "longest_line": max(len(line) for line in lines),
        "bare_lf": b"\n" in raw.replace(b"\r\n", b""),
    }


def over_tls(server, session):
    """Whether the message came over TLS (STARTTLS or from the first byte)."""
    if session.ssl is not None:
        return True
    transport = server.transport
    return transport is not None and transport.get_extra_info("ssl_object") is not None


class Handler:
    def __init__(self, options):
        self.options = options
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.options.refuse:
            return "550 5.1.1 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        data = describe(envelope, self.count)
        data["tls"] = over_tls(server, session)
        path = os.path.join(self.options.folder, "message-%04d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(data, out, ensure_ascii=False)
        os.replace(path + ".part", path)
        return "250 Message accepted"

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.options.exit_after and self.count >= self.options.exit_after:
            os._exit(0)  # gone in the middle of the conversation
        if self.options.slow_after and self.count >= self.options.slow_after:
            await asyncio.sleep(5)  # a slow server: the client may give up meanwhile
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"


class CountingSMTP(SMTP):
    folder = ""

    def connection_made(self, transport):
        if not hasattr(self, "_counted"):
            self._counted = True
            with open(os.path.join(self.folder, "connections.txt"), "a") as out:
                out.write("connection\n")
        super().connection_made(transport)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--tls", nargs=2)
    parser.add_argument("--implicit-tls", nargs=2)
    parser.add_argument("--auth", nargs=2)
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--exit-after", type=int, default=0)
    parser.add_argument("--slow-after", type=int, default=0)
    options = parser.parse_args()
    CountingSMTP.folder = options.folder

    context = None
    if options.tls:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(options.tls[0], options.tls[1])
    implicit = None
    if options.implicit_tls:
        implicit = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        implicit.load_cert_chain(options.implicit_tls[0], options.implicit_tls[1])

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == options.auth[0]
              and auth_data.password.decode() == options.auth[1])
        return AuthResult(success=ok, handled=False)

    handler = Handler(options)

    def factory():
        kwargs = {"hostname": "peer.test", "ident": "tomary-test-peer"}
        if context is not None:
            kwargs.update(tls_context=context, require_starttls=True)
        if options.auth:
            # Over implicit TLS every byte is encrypted already: no STARTTLS
            # to wait for.
            kwargs.update(auth_required=True, auth_require_tls=implicit is None, authenticator=authenticate)
        return CountingSMTP(handler, **kwargs)

    async def serve():
        server = await asyncio.get_running_loop().create_server(factory, "127.0.0.1", 0, ssl=implicit)
        print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
        # Ends when the test closes our standard input.
        reader = asyncio.StreamReader()
        await asyncio.get_running_loop().connect_read_pipe(
            lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
        await reader.read()
        server.close()

    asyncio.run(serve())


if __name__ == "__main__":
    main()
