# -*- coding: utf-8 -*-
# The options every module shares, documented once.
from __future__ import absolute_import, division, print_function

__metaclass__ = type


class ModuleDocFragment(object):
    # vantori.printers.corvane: the program the modules run.
    DOCUMENTATION = r"""
options:
  cli:
    description: The C(corvane-cli) program to run, on the host the task runs on.
    type: path
    default: corvane-cli
"""

    # vantori.printers.corvane.login: the module to log in to.
    LOGIN = r"""
options:
  host:
    description: The module's IPv4 address.
    type: str
    required: true
  user:
    description: The module's user ID, when it has a login.
    type: str
  password:
    description:
      - The module's password, when it has a login.
      - Hidden from logs and handed to C(corvane-cli) on its standard input, never on its
        command line.
    type: str
"""
