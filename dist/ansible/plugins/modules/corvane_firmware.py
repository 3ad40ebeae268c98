#!/usr/bin/python
# -*- coding: utf-8 -*-
from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: corvane_firmware
short_description: Bring a printer's WLAN module to a firmware version
description:
  - Logs in to one WLAN module and sends the firmware image unless the module already runs
    the version the image brings (C(corvane-cli firmware --skip-if-version)), so a second run
    sends nothing.
  - In check mode it reads the module's firmware version and says whether it would send.
version_added: "1.0.0"
author:
  - Vantori support (@vantori)
options:
  image:
    description: The firmware image file, on the host the task runs on.
    type: path
    required: true
  version:
    description: The firmware version the image brings, as the module reports it (for
      example C(V2.40)).
    type: str
    required: true
extends_documentation_fragment:
  - vantori.printers.corvane
  - vantori.printers.corvane.login
attributes:
  check_mode:
    support: full
  diff_mode:
    support: none
"""

EXAMPLES = r"""
- name: Firmware V2.40
  vantori.printers.corvane_firmware:
    host: 192.168.10.21
    user: admin
    password: "{{ printer_password }}"
    image: files/WLAN_M0240.bin
    version: V2.40
  delegate_to: localhost
"""

RETURN = r"""
version:
  description: The module's firmware version before the task.
  returned: always
  type: str
  sample: V2.31
"""

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.vantori.printers.plugins.module_utils.corvane_cli import (
    CONNECTION_ARGS, CliError, fail, run_cli)


def main():
    options = dict(CONNECTION_ARGS)
    options.update(
        host=dict(type="str", required=True),
        image=dict(type="path", required=True),
        version=dict(type="str", required=True),
    )
    module = AnsibleModule(argument_spec=options, supports_check_mode=True)
    params = module.params
    try:
        if module.check_mode:
            answer = run_cli(params, ["read"])
            running = (answer.get("info") or {}).get("firmwareVersion", "")
            module.exit_json(changed=running != params["version"], version=running)
        answer = run_cli(params, ["firmware", params["image"], "--skip-if-version",
                                  params["version"]])
    except CliError as e:
        fail(module, e)
    module.exit_json(changed=bool(answer.get("changed")), version=answer.get("version"))


if __name__ == "__main__":
    main()
