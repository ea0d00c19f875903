# The about box names the program and its version.
start
click Zelmor2
expect messages = "About Zelmor: Zelmor coding editor\nVersion 1.0.6.24"
