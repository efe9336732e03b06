"""Starts Orca as its own launcher does, with its debug log, but without the launcher's check for
other copies of Orca: that check looks at every process of the user, so a test's Orca on its own
buses would refuse to start beside the user's Orca, or beside another test's.

    run_orca.py DEBUG_LOG PREFERENCES_FOLDER
"""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so that a test reads what was spoken while Orca runs.
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the debug log is set up, as the launcher does)

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
