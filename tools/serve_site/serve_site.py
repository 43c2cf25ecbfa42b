#!/usr/bin/env python3
"""Serves the built web site to the browsers of a machine or a classroom: the site's own files, read only.

    serve_site.py FOLDER [--host ADDRESS] [--port N]

Only what lies inside FOLDER is served, by GET or HEAD: no folder listing (a folder without index.html is
"not found"), nothing reached through a link that leads outside, and no script run on the server.
"""
import argparse
import errno
import http.server
import ipaddress
import os
import socket
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # The types a browser insists on for a lesson's files: WebAssembly compiled while it streams in, the
    # manifest of an installable site.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.js': 'text/javascript',
        '.mjs': 'text/javascript',
        '.wasm': 'application/wasm',
        '.webmanifest': 'application/manifest+json',
    }

    def list_directory(self, path):
        self.send_error(404, 'Not found')
        return None

    def send_head(self):
        # Whatever the request's path, the file it names must be the site's own once links are followed.
        root = os.path.realpath(self.directory)
        target = os.path.realpath(self.translate_path(self.path))
        if target != root and not target.startswith(root + os.sep):
            self.send_error(404, 'Not found')
            return None
        return super().send_head()


def address(text):
    try:
        return str(ipaddress.ip_address(text))
    except ValueError:
        raise argparse.ArgumentTypeError(f'not an IP address: {text!r} (such as 127.0.0.1, 0.0.0.0 or ::)')


def port(text):
    if not text.isdigit() or not 1 <= int(text) <= 65535:
        raise argparse.ArgumentTypeError(f'not a port number (1 to 65535): {text!r}')
    return int(text)


def server_class(host):
    family = socket.AF_INET6 if ipaddress.ip_address(host).version == 6 else socket.AF_INET

    class SiteServer(http.server.ThreadingHTTPServer):
        address_family = family
        daemon_threads = True

    return SiteServer


def refusal(error, host, port):
    if error.errno == errno.EADDRINUSE:
        return f'port {port} on {host} is in use: --port N serves on another'
    if error.errno == errno.EACCES:
        return f'port {port} takes root: choose one above 1023'
    if error.errno == errno.EADDRNOTAVAIL:
        return f'{host} is not an address of this machine'
    return f'cannot serve on {host} port {port}: {error.strerror}'


def main(argv):
    parser = argparse.ArgumentParser(prog='./lab web', description='Serves the built web site.')
    parser.add_argument('folder')
    parser.add_argument('--host', type=address, default='127.0.0.1')
    parser.add_argument('--port', type=port, default=8080)
    options = parser.parse_args(argv)
    if not os.path.isfile(os.path.join(options.folder, 'index.html')):
        print(f'lab: web: no site in {options.folder}: build it first (./lab web build)', file=sys.stderr)
        return 1

    def handler(*args, **kwargs):
        return SiteHandler(*args, directory=options.folder, **kwargs)

    try:
        server = server_class(options.host)((options.host, options.port), handler)
    except OSError as error:
        print(f'lab: web: {refusal(error, options.host, options.port)}', file=sys.stderr)
        return 1
    shown = f'[{options.host}]' if ':' in options.host else options.host
    print(f'lab: serving the lessons at http://{shown}:{server.server_address[1]}/ (Ctrl-C stops)', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
