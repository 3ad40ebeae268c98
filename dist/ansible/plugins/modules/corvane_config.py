#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: corvane_config
short_description: Set fields of a printer's WLAN module record
description:
  - Logs in to one WLAN module with C(corvane-cli), compares the wanted fields with the record
    it holds and writes only when one differs, so a second run changes nothing.
  - In check mode it runs C(corvane-cli write --check) and sends nothing.
  - In diff mode it shows each changed field before and after; a secret field shows only that
    it differs.
  - The password reaches C(corvane-cli) on its standard input, never on its command line.
version_added: "1.0.0"
author:
  - Vantori support (@vantori)
options:
  config:
    description:
      - The wanted fields by their record names, as C(corvane-cli --json read) lists them
        under C(config), for example C(inactivityTime) or C(ssid).
      - Each value is checked as C(corvane-cli write --set FIELD=VALUE) checks it.
    type: dict
    required: true
  verify:
    description:
      - After a write, read the record back on a new connection and fail when a field differs.
    type: bool
    default: true
  backup:
    description:
      - A folder; before a write the module's whole record (secrets included) is saved there
        as C(HOST.json), readable by its owner only. The folder is made when missing.
    type: path
notes:
  - "Runs where C(corvane-cli) is installed: on a site's gateway, or with C(delegate_to) or
    C(connection: local) on the host that runs the play."
extends_documentation_fragment:
  - vantori.printers.corvane
  - vantori.printers.corvane.login
attributes:
  check_mode:
    support: full
  diff_mode:
    support: full
"""

EXAMPLES = r"""
- name: Apply the site profile
  vantori.printers.corvane_config:
    host: 192.168.10.21
    user: admin
    password: "{{ printer_password }}"
    backup: "backups/{{ inventory_hostname }}"
    config:
      inactivityTime: 600
      ssid: Warehouse
      pskKey: "{{ wlan_key }}"
  delegate_to: localhost
"""

RETURN = r"""
changes:
  description:
    - The fields that differ(ed). A secret field carries C(secret) instead of its values.
  returned: always
  type: list
  elements: dict
  sample: [{"field": "inactivityTime", "before": "300", "after": "600"},
           {"field": "pskKey", "secret": true}]
verified:
  description: Whether the record read back after the write held every field sent.
  returned: when a write was made
  type: bool
backup_file:
  description: The backup written before the write.
  returned: when I(backup) is set and a write was made
  type: str
"""

import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vantori.printers.plugins.module_utils.corvane_cli import (
    CONNECTION_ARGS, CliError, fail, run_cli)

SECRET_SHOWN = "differs"


def as_text(value):
    # YAML gives numbers and booleans; the record takes text, switches as 1/0.
    if isinstance(value, bool):
        return "1" if value else "0"
    return "%s" % value


def diff_of(changes):
    before, after = {}, {}
    for change in changes:
        field = change.get("field")
        if change.get("secret"):
            before[field] = "(secret)"
            after[field] = SECRET_SHOWN
        else:
            before[field] = change.get("before")
            after[field] = change.get("after")
    return dict(before=before, after=after)


def main():
    options = dict(CONNECTION_ARGS)
    options.update(
        host=dict(type="str", required=True),
        config=dict(type="dict", required=True),
        verify=dict(type="bool", default=True),
        backup=dict(type="path"),
    )
    module = AnsibleModule(argument_spec=options, supports_check_mode=True)
    params = module.params
    if not params["config"]:
        module.fail_json(msg="config names no field")

    args = ["write"]
    for field in sorted(params["config"]):
        if isinstance(params["config"][field], (dict, list)):
            module.fail_json(msg="%s: a record field takes one value" % field)
        args += ["--set", "%s=%s" % (field, as_text(params["config"][field]))]

    result = dict(changed=False)
    if module.check_mode:
        args.append("--check")
    else:
        if params["verify"]:
            args.append("--verify")
        if params["backup"]:
            folder = params["backup"]
            try:
                if not os.path.isdir(folder):
                    os.makedirs(folder, 0o700)
            except OSError as e:
                module.fail_json(msg="cannot make the backup folder %s: %s" % (folder, e))
            result["backup_file"] = os.path.join(folder, "%s.json" % params["host"])
            args += ["--backup", result["backup_file"]]

    try:
        answer = run_cli(params, args)
    except CliError as e:
        fail(module, e)

    changes = answer.get("changes") or []
    result["changed"] = bool(answer.get("changed"))
    result["changes"] = changes
    if not result["changed"]:
        # Nothing was written, so nothing was backed up.
        result.pop("backup_file", None)
    if "verified" in answer:
        result["verified"] = answer["verified"]
    if module._diff and result["changed"]:
        result["diff"] = diff_of(changes)
    module.exit_json(**result)


if __name__ == "__main__":
    main()
