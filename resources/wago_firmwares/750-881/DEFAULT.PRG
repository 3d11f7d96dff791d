HAVREL STAND-IN BOOT PROJECT -- NOT A CONTROLLER PROGRAM
model: 750-881
This file only takes the place of the controller maker's boot project,
which cannot be shipped with the sources. A controller given this file
does not run the Havrel boot project. Configure the build with
HAVREL_WAGO_FIRMWARE_DIR pointing at the real files
(see resources/wago_firmwares/README.md).
