#!/usr/bin/python3
"""Stand-in for the Havrel Server's web API, for tests.

Serves "/api.php" over plain HTTP and over HTTPS on two ephemeral ports of
127.0.0.1. Prints "READY <http_port> <https_port>" on stdout, then takes one
JSON command per line on stdin and answers each with one JSON line:

  {"cmd": "configure", ...}       users, admin_password (null: none),
                                  require_https, admin_https_only, files,
                                  io_format
  {"cmd": "script", "responses": [...]}
                                  answers that take the place of the API's
                                  own, in order; each may hold "status",
                                  "body" (text) or "body_b64", "headers",
                                  "stall" (seconds, at most 30), "close" (drop
                                  the connection unanswered), "scheme" (answer
                                  only a request of that scheme), "path"
                                  (answer only a request of that path, query
                                  included), "raw_b64"
                                  (these bytes instead of a whole answer,
                                  status line included), "stall_after"
                                  (seconds, at most 30, to wait after the
                                  answer before closing), "endless" (bytes
                                  of body sent in a loop with no length, for
                                  at most 30 s or until the client leaves),
                                  "trickle" (seconds between single bytes of
                                  such a body), "chunked" (send that body
                                  in HTTP/1.1 chunks instead), "total"
                                  (bytes after which such a body ends
                                  properly)
  {"cmd": "expire_sessions"}      every administrator session is forgotten
  {"cmd": "set_cert", "cert": path, "key": path}
  {"cmd": "requests"}             every request so far, in order
  {"cmd": "settle"}               "settled": true once every connection that
                                  reached the server has had its request
                                  recorded or has ended without one (a client
                                  gone since may have sent a request that is
                                  still unread)
  {"cmd": "clear"}                forgets the requests and the scripted answers
  {"cmd": "state"}                the stored files and sessions
  {"cmd": "quit"}

Every request is recorded whole: scheme, method, path, headers in order and
the body, base64. The server quits on "quit", at the end of stdin, or after
--lifetime seconds.
"""

import argparse
import base64
import http.server
import json
import secrets
import select
import socket
import socketserver
import ssl
import sys
import threading
import time

lock = threading.Lock()
stop = threading.Event()
state = {
    "users": {"admin": "household"},
    "admin_password": None,
    "require_https": False,
    "admin_https_only": True,
    "files": {"io.xml": "", "rules.xml": ""},
    "io_format": 2,
    "sessions": [],
    "requests": [],
    "script": [],
}
# Connections taken from the listening queue whose request is neither recorded
# nor given up; "clear" does not touch it.
connections = {"unsettled": 0}
handler_thread = threading.local()


def settle_connection():
    """This handler's connection is recorded or given up (call with lock held)."""
    if getattr(handler_thread, "unsettled", False):
        handler_thread.unsettled = False
        connections["unsettled"] -= 1


def reply_json(obj):
    return {"status": 200, "body": json.dumps(obj, separators=(",", ":"))}


def failure(code, **extra):
    obj = {"success": "false", "error": code}
    obj.update(extra)
    return reply_json(obj)


def api_answer(scheme, body):
    """The server's own answer to a request body."""
    try:
        request = json.loads(body.decode("utf-8"))
    except Exception:
        return failure("invalid_request", msg="The request is not JSON.")
    if not isinstance(request, dict):
        return failure("invalid_request", msg="The request is not an object.")
    with lock:
        if state["require_https"] and scheme != "https":
            return failure("https_required")
        user = request.get("cn_user")
        if state["users"].get(user) != request.get("cn_pass"):
            return failure("not_allowed", msg="Wrong user name or password.")
        action = request.get("action")
        if action == "admin_unlock":
            if state["admin_https_only"] and scheme != "https":
                return failure("https_required")
            if state["admin_password"] is None:
                return failure("admin_not_set")
            if request.get("admin_pass") != state["admin_password"]:
                return failure("bad_password")
            session = secrets.token_hex(16)
            state["sessions"].append(session)
            return reply_json({"success": True, "admin_session": session})
        if action != "config":
            return failure("invalid_request", msg="Unknown action.")
        if state["admin_password"] is not None:
            if request.get("admin_session") not in state["sessions"]:
                return failure("bad_session")
        kind = request.get("type")
        if kind == "get":
            return reply_json({"success": True, "config_files": dict(state["files"]),
                               "io_format": state["io_format"]})
        if kind == "put":
            files = request.get("config_files")
            if not isinstance(files, dict):
                return failure("invalid_request", msg="No config_files.")
            state["files"] = {"io.xml": files.get("io.xml"), "rules.xml": files.get("rules.xml")}
            state["io_format"] = request.get("io_format")
            return reply_json({"success": True})
        return failure("invalid_request", msg="Unknown type.")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    scheme = "http"

    def log_message(self, format, *args):
        pass  # bodies hold passwords; the test reads the record instead

    def do_GET(self):
        self.handle_any()

    def do_POST(self):
        self.handle_any()

    def handle_any(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(min(length, 16 * 1024 * 1024)) if length > 0 else b""
        with lock:
            state["requests"].append({
                "scheme": self.scheme,
                "method": self.command,
                "path": self.path,
                "headers": [[k, v] for k, v in self.headers.items()],
                "body_b64": base64.b64encode(body).decode("ascii"),
            })
            settle_connection()
            answer = None
            for i, scripted in enumerate(state["script"]):
                if (scripted.get("scheme") in (None, self.scheme)
                        and scripted.get("path") in (None, self.path)):
                    answer = state["script"].pop(i)
                    break
        if answer is None:
            answer = api_answer(self.scheme, body)
        stall = min(float(answer.get("stall", 0)), 30.0)
        if stall > 0:
            stop.wait(stall)
        if answer.get("close"):
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        if "raw_b64" in answer:
            self.close_connection = True
            try:
                self.wfile.write(base64.b64decode(answer["raw_b64"]))
                self.wfile.flush()
                stop.wait(min(float(answer.get("stall_after", 0)), 30.0))
            except OSError:
                pass
            return
        if "endless" in answer or "trickle" in answer:
            self.stream_forever(answer)
            return
        if "body_b64" in answer:
            data = base64.b64decode(answer["body_b64"])
        else:
            data = answer.get("body", "").encode("utf-8")
        try:
            self.send_response(int(answer.get("status", 200)))
            headers = answer.get("headers", {"Content-Type": "application/json"})
            for key, value in headers.items():
                self.send_header(key, value)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
            stop.wait(min(float(answer.get("stall_after", 0)), 30.0))
        except OSError:
            pass

    def stream_forever(self, answer):
        """A body without a length that does not end, bounded in time."""
        self.close_connection = True
        trickle = float(answer.get("trickle", 0))
        chunk = b"x" if trickle > 0 else b"{" * max(1, int(answer.get("endless", 65536)))
        chunked = bool(answer.get("chunked"))
        left = int(answer["total"]) if "total" in answer else None
        deadline = time.monotonic() + 30.0
        try:
            if chunked:
                self.protocol_version = "HTTP/1.1"
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            if chunked:
                self.send_header("Transfer-Encoding", "chunked")
                self.send_header("Connection", "close")
            self.end_headers()
            while time.monotonic() < deadline and not stop.is_set() and left != 0:
                piece = chunk if left is None else chunk[:left]
                if left is not None:
                    left -= len(piece)
                if chunked:
                    piece = b"%x\r\n" % len(piece) + piece + b"\r\n"
                self.wfile.write(piece)
                self.wfile.flush()
                if trickle > 0:
                    stop.wait(min(trickle, 30.0))
            if chunked and left == 0:
                self.wfile.write(b"0\r\n\r\n")
                self.wfile.flush()
        except OSError:
            pass  # the client gave up


class HttpsHandler(Handler):
    scheme = "https"


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def get_request(self):
        # Counted before it leaves the queue, so that "settle" sees it in one
        # place or the other.
        with lock:
            connections["unsettled"] += 1
        try:
            sock, address = self.socket.accept()
        except OSError:
            with lock:
                connections["unsettled"] -= 1
            raise
        return self.wrap(sock), address

    def wrap(self, sock):
        return sock

    def process_request_thread(self, request, client_address):
        handler_thread.unsettled = True
        try:
            super().process_request_thread(request, client_address)
        finally:
            with lock:
                settle_connection()


class TlsServer(Server):
    context = None

    def wrap(self, sock):
        # The handshake runs in the handler's thread, at its first read.
        return TlsServer.context.wrap_socket(sock, server_side=True,
                                             do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        pass  # a client that refuses the certificate ends here


def make_context(cert, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--lifetime", type=float, default=600)
    args = parser.parse_args()

    TlsServer.context = make_context(args.cert, args.key)
    plain = Server(("127.0.0.1", 0), Handler)
    tls = TlsServer(("127.0.0.1", 0), HttpsHandler)
    for server in (plain, tls):
        threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05},
                         daemon=True).start()
    timer = threading.Timer(args.lifetime, lambda: (stop.set(), sys.stdin.close()))
    timer.daemon = True
    timer.start()

    print("READY %d %d" % (plain.server_address[1], tls.server_address[1]), flush=True)
    for line in sys.stdin:
        if stop.is_set():
            break
        line = line.strip()
        if not line:
            continue
        try:
            command = json.loads(line)
            name = command.get("cmd")
            answer = {"ok": True}
            with lock:
                if name == "configure":
                    for key in ("users", "admin_password", "require_https",
                                "admin_https_only", "files", "io_format"):
                        if key in command:
                            state[key] = command[key]
                elif name == "script":
                    state["script"].extend(command.get("responses", []))
                elif name == "expire_sessions":
                    state["sessions"] = []
                elif name == "set_cert":
                    TlsServer.context = make_context(command["cert"], command["key"])
                elif name == "requests":
                    answer["requests"] = list(state["requests"])
                elif name == "settle":
                    queued, _, _ = select.select([plain.socket, tls.socket], [], [], 0)
                    answer["settled"] = not queued and connections["unsettled"] == 0
                elif name == "clear":
                    state["requests"] = []
                    state["script"] = []
                elif name == "state":
                    answer["files"] = state["files"]
                    answer["io_format"] = state["io_format"]
                    answer["sessions"] = list(state["sessions"])
                elif name == "quit":
                    break
                else:
                    answer = {"ok": False, "error": "unknown command"}
        except Exception as error:  # a bad command must not kill the peer
            answer = {"ok": False, "error": str(error)}
        print(json.dumps(answer), flush=True)
    stop.set()
    plain.shutdown()
    tls.shutdown()


if __name__ == "__main__":
    main()
