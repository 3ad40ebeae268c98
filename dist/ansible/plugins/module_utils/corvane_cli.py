# -*- coding: utf-8 -*-
# The one place the modules run corvane-cli: its login options, the password on standard input
# (never on the command line, where other users' process lists would show it) and its JSON.
from __future__ import absolute_import, division, print_function

__metaclass__ = type

import json
import subprocess

# The login options every module takes, merged into each module's argument_spec.
CONNECTION_ARGS = dict(
    host=dict(type="str"),
    user=dict(type="str"),
    password=dict(type="str", no_log=True),
    cli=dict(type="path", default="corvane-cli"),
)


class CliError(Exception):
    def __init__(self, msg, rc=None, stdout="", stderr=""):
        super(CliError, self).__init__(msg)
        self.msg = msg
        self.rc = rc
        self.stdout = stdout
        self.stderr = stderr


# A refused login ends with the page's prompt to type again; the status says what was wrong.
LOGIN_REFUSED = {3: "wrong user ID", 4: "wrong password"}


def _reason(stderr, rc):
    # Otherwise corvane-cli's last stderr line names the cause ("verify: ... differs ...").
    lines = [line.strip() for line in (stderr or "").splitlines() if line.strip()]
    if rc in LOGIN_REFUSED:
        return "%s: %s" % (LOGIN_REFUSED[rc], lines[0] if lines else "")
    if lines:
        return lines[-1]
    return "corvane-cli exited with status %s" % rc


def run_cli(params, args, login=True, ok_codes=(0,)):
    """Runs corvane-cli --json ARGS and returns its parsed standard output."""
    command = [params["cli"]]
    password = params.get("password")
    if login:
        if params.get("host"):
            command += ["--host", params["host"]]
        if params.get("user") is not None:
            command += ["--user", params["user"]]
        if password is not None:
            command.append("--password-stdin")
    command.append("--json")
    command += list(args)
    stdin = (password + "\n") if (login and password is not None) else ""
    try:
        done = subprocess.run(command, input=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, universal_newlines=True, check=False)
    except OSError as e:
        raise CliError("cannot run %s: %s" % (params["cli"], e))
    if done.returncode not in ok_codes:
        raise CliError(_reason(done.stderr, done.returncode), done.returncode, done.stdout,
                       done.stderr)
    try:
        return json.loads(done.stdout) if done.stdout.strip() else {}
    except ValueError:
        raise CliError("corvane-cli printed no JSON: %s" % done.stdout[:200], done.returncode,
                       done.stdout, done.stderr)


def fail(module, error):
    module.fail_json(msg=error.msg, rc=error.rc, stderr=error.stderr)
