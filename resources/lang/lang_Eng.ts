<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
  <context>
    <name>ExitDialog</name>
    <message>
      <source>The program has been running!</source>
      <translation>The program has been running!</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
  </context>
  <context>
    <name>LoginDlg</name>
    <message>
      <source>Login</source>
      <translation>Login</translation>
    </message>
    <message>
      <source>IP/Domain</source>
      <translation>IP/Domain</translation>
    </message>
    <message>
      <source>Cloud</source>
      <translation>Cloud</translation>
    </message>
    <message>
      <source>Current device address:</source>
      <translation>Current device address:</translation>
    </message>
    <message>
      <source>IP</source>
      <translation>IP</translation>
    </message>
    <message>
      <source>Port</source>
      <translation>Port</translation>
    </message>
    <message>
      <source>Auto Login</source>
      <translation>Auto Login</translation>
    </message>
    <message>
      <source>Save Password</source>
      <translation>Save Password</translation>
    </message>
    <message>
      <source>Simplified Mode</source>
      <translation>Simplified Mode</translation>
    </message>
    <message>
      <source>Full Mode</source>
      <translation>Full Mode</translation>
    </message>
    <message>
      <source>Switch User</source>
      <translation>Switch User</translation>
    </message>
    <message>
      <source>Invalid IP address.</source>
      <translation>Invalid IP address.</translation>
    </message>
    <message>
      <source>Please enter the username.</source>
      <translation>Please enter the username.</translation>
    </message>
    <message>
      <source>Incorrect password.</source>
      <translation>Incorrect password.</translation>
    </message>
    <message>
      <source>The primary server is down, and you have logged in to the secondary server. For service stability, please restore the primary server as soon as possible.</source>
      <translation>The primary server is down, and you have logged in to the secondary server. For service stability, please restore the primary server as soon as possible.</translation>
    </message>
    <message>
      <source>Reconnecting... Please click Cancel to return to the login page.</source>
      <translation>Reconnecting... Please click Cancel to return to the login page.</translation>
    </message>
    <message>
      <source>Incorrect username or password. Locked after %1 failed attempts.</source>
      <translation>Incorrect username or password. Locked after %1 failed attempts.</translation>
    </message>
    <message>
      <source>The user has been locked. Please try again in %1 minutes.</source>
      <translation>The user has been locked. Please try again in %1 minutes.</translation>
    </message>
    <message>
      <source>Your permission has been changed. Please log in again.</source>
      <translation>Your permission has been changed. Please log in again.</translation>
    </message>
    <message>
      <source>User information changed. Please log in again.</source>
      <translation>User information changed. Please log in again.</translation>
    </message>
    <message>
      <source>Server is restarting. Please log in again.</source>
      <translation>Server is restarting. Please log in again.</translation>
    </message>
    <message>
      <source>Disconnected from server. Please log in again.</source>
      <translation>Disconnected from server. Please log in again.</translation>
    </message>
    <message>
      <source>User role has been changed. Please log in again.</source>
      <translation>User role has been changed. Please log in again.</translation>
    </message>
    <message>
      <source>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</source>
      <translation>The relevant organization(s) assigned to your role(s) has changed. Please log in again.</translation>
    </message>
    <message>
      <source>An alarm subscription exception has occurred. Please log in again.</source>
      <translation>An alarm subscription exception has occurred. Please log in again.</translation>
    </message>
    <message>
      <source>You are not allowed to log in during this period. Please contact admin.</source>
      <translation>You are not allowed to log in during this period. Please contact admin.</translation>
    </message>
    <message>
      <source>The user infomation has been changed,Please log in agin.</source>
      <translation>The user infomation has been changed,Please log in agin.</translation>
    </message>
    <message>
      <source>The user permission has changed,Please log in agin.</source>
      <translation>The user permission has changed,Please log in agin.</translation>
    </message>
  </context>
  <context>
    <name>MyMessagBox</name>
    <message>
      <source>Message</source>
      <translation>Message</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Yes</source>
      <translation>Yes</translation>
    </message>
    <message>
      <source>No</source>
      <translation>No</translation>
    </message>
  </context>
  <context>
    <name>ReloginMessageBox</name>
    <message>
      <source>Message</source>
      <translation>Message</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancel</translation>
    </message>
  </context>
  <context>
    <name>TxtRc</name>
    <message>
      <source>The program ran into an error during its last run. Error info has been collected and saved.</source>
      <translation>The program ran into an error during its last run. Error info has been collected and saved.</translation>
    </message>
    <message>
      <source>Please click OK to continue.</source>
      <translation>Please click OK to continue.</translation>
    </message>
    <message>
      <source>File path:</source>
      <translation>File path:</translation>
    </message>
  </context>
</TS>
