#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: corvane_discover
short_description: Search for printers from the host the task runs on
description:
  - Runs C(corvane-cli discover) on the host the task runs on (a site's gateway, for
    example), since a printer search is a broadcast that never leaves its subnet, and returns
    every printer that answered.
  - Fails when no printer answers within the window, as C(corvane-cli discover) does.
  - Sends only a search, so it runs in check mode too.
version_added: "1.0.0"
author:
  - Vantori support (@vantori)
options:
  broadcast:
    description: The broadcast address to search on, for example C(192.168.10.255).
    type: str
  window:
    description: How long to wait for answers, in milliseconds.
    type: int
extends_documentation_fragment:
  - vantori.printers.corvane
attributes:
  check_mode:
    support: full
"""

EXAMPLES = r"""
- name: Find the site's printers
  vantori.printers.corvane_discover:
    broadcast: 192.168.10.255
    window: 2000
  register: found

- name: List their addresses
  ansible.builtin.debug:
    msg: "{{ found.printers | map(attribute='ipAddress') | list }}"
"""

RETURN = r"""
printers:
  description: The printers that answered, as C(corvane-cli --json discover) lists them.
  returned: always
  type: list
  elements: dict
  sample: [{"ipAddress": "192.168.10.21", "macAddress": "001B2C000000", "versionMajor": 1,
            "versionMinor": 5, "portNumber": 9100}]
"""

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vantori.printers.plugins.module_utils.corvane_cli import (
    CliError, fail, run_cli)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            broadcast=dict(type="str"),
            window=dict(type="int"),
            cli=dict(type="path", default="corvane-cli"),
        ),
        supports_check_mode=True,
    )
    params = module.params
    args = ["discover", "--all"]
    if params["broadcast"]:
        args += ["--broadcast", params["broadcast"]]
    if params["window"] is not None:
        args += ["--window", "%d" % params["window"]]
    try:
        printers = run_cli(params, args, login=False)
    except CliError as e:
        fail(module, e)
    if not isinstance(printers, list):
        printers = []
    module.exit_json(changed=False, printers=printers)


if __name__ == "__main__":
    main()
