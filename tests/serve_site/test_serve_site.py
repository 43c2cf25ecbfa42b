"""./lab web's server, started as ./lab starts it, on a small site of its own: it serves the site's files with
the types browsers need, nothing outside the folder, no listing of a folder, and refuses a port in use or an
address that is not one with a one-line message."""
import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(__file__), '..', '..', 'tools', 'serve_site', 'serve_site.py')


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


class ServedSite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.outside = os.path.join(cls.scratch.name, 'secret.txt')
        site = cls.site = os.path.join(cls.scratch.name, 'site')
        os.makedirs(os.path.join(site, 'pictures'))
        for name, body in [('index.html', b'<!DOCTYPE html>'), ('lesson.wasm', b'\0asm'), ('site.webmanifest', b'{}'),
                           ('lesson.js', b'1'), ('pictures/a.jpg', b'jpg')]:
            with open(os.path.join(site, name), 'wb') as file:
                file.write(body)
        with open(cls.outside, 'w') as file:
            file.write('not for the classroom')
        os.symlink(cls.outside, os.path.join(site, 'link.txt'))
        cls.port = free_port()
        cls.server = subprocess.Popen([sys.executable, SERVER, site, '--port', str(cls.port)],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.announced = cls.server.stdout.readline()

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.scratch.cleanup()

    def fetch(self, path, method='GET'):
        request = urllib.request.Request(f'http://127.0.0.1:{self.port}{path}', method=method)
        try:
            with urllib.request.urlopen(request, timeout=10) as response:
                return response.status, response.headers.get('Content-Type'), response.read()
        except urllib.error.HTTPError as error:
            return error.code, None, b''

    def test_announces_the_loopback_address_by_default(self):
        self.assertEqual(self.announced, f'lab: serving the lessons at http://127.0.0.1:{self.port}/ (Ctrl-C stops)\n')

    def test_serves_the_sites_files_with_their_types(self):
        for path, status, content_type in [('/', 200, 'text/html'), ('/lesson.wasm', 200, 'application/wasm'),
                                           ('/site.webmanifest', 200, 'application/manifest+json'),
                                           ('/lesson.js', 200, 'text/javascript'), ('/pictures/a.jpg', 200, 'image/jpeg')]:
            with self.subTest(path=path):
                got_status, got_type, _ = self.fetch(path)
                self.assertEqual((got_status, got_type.split(';')[0]), (status, content_type))

    def test_serves_nothing_else(self):
        for path in ['/pictures/', '/pictures', '/link.txt', '/../secret.txt', '/%2e%2e/secret.txt', '/missing.html']:
            with self.subTest(path=path):
                status, _, body = self.fetch(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b'a.jpg', body)
                self.assertNotIn(b'not for the classroom', body)
        self.assertEqual(self.fetch('/index.html', method='POST')[0], 501)

    def test_refuses_a_port_in_use_and_a_bad_address_in_one_line(self):
        for arguments, status, message in [(['--port', str(self.port)], 1, f'lab: web: port {self.port} on 127.0.0.1 is in use'),
                                           (['--host', '192.0.2.1', '--port', str(free_port())], 1, 'lab: web: 192.0.2.1 is not an address of this machine'),
                                           (['--host', 'all; rm -rf /'], 2, 'not an IP address'),
                                           (['--port', '99999'], 2, 'not a port number')]:
            with self.subTest(arguments=arguments):
                run = subprocess.run([sys.executable, SERVER, self.site, *arguments], capture_output=True, text=True, timeout=30)
                self.assertEqual(run.returncode, status)
                self.assertIn(message, run.stderr)
                self.assertNotIn('Traceback', run.stderr)
                if status == 1:
                    self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)


if __name__ == '__main__':
    unittest.main()
