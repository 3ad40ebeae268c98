#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: corvane_info
short_description: Read a printer's WLAN module record and firmware version
description:
  - Logs in to one WLAN module with C(corvane-cli read) and returns its record and system
    information as facts. Secret fields are hidden, as C(corvane-cli read) hides them.
  - Changes nothing, so it runs in check mode too.
version_added: "1.0.0"
author:
  - Vantori support (@vantori)
extends_documentation_fragment:
  - vantori.printers.corvane
  - vantori.printers.corvane.login
attributes:
  check_mode:
    support: full
  facts:
    support: full
"""

EXAMPLES = r"""
- name: Read the module
  vantori.printers.corvane_info:
    host: 192.168.10.21
    user: admin
    password: "{{ printer_password }}"
  delegate_to: localhost
  register: module

- name: Show its firmware
  ansible.builtin.debug:
    msg: "{{ ansible_facts.corvane.firmware_version }}"
"""

RETURN = r"""
ansible_facts:
  description: The module's facts under C(corvane).
  returned: always
  type: complex
  contains:
    corvane:
      description: C(config) (the record by field name, secrets hidden), C(info) (firmware
        version, update date, MAC address) and C(firmware_version).
      type: dict
      sample: {"firmware_version": "V2.31",
               "info": {"firmwareVersion": "V2.31", "macAddress": "00-1B-2C-00-00-00",
                        "updateDate": "2026-11-02"},
               "config": {"inactivityTime": 300, "pskKey": "********", "ssid": "DemoNet"}}
"""

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vantori.printers.plugins.module_utils.corvane_cli import (
    CONNECTION_ARGS, CliError, fail, run_cli)


def main():
    options = dict(CONNECTION_ARGS)
    options.update(host=dict(type="str", required=True))
    module = AnsibleModule(argument_spec=options, supports_check_mode=True)
    try:
        # Never --show-secrets: facts end up in logs and caches.
        answer = run_cli(module.params, ["read"])
    except CliError as e:
        fail(module, e)
    info = answer.get("info") or {}
    facts = dict(config=answer.get("config") or {}, info=info,
                 firmware_version=info.get("firmwareVersion"))
    module.exit_json(changed=False, ansible_facts=dict(corvane=facts))


if __name__ == "__main__":
    main()
