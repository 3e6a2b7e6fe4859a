// The cloud backend of the integration tests. Started by fixture.sh, which
// hands it the database address and the port through the environment.
'use strict';

const path = require('path');
const fs = require('fs');
const express = require('express');
const { ParseServer } = require('parse-server');
const keys = require('./keys.json');

const port = Number(process.env.ZELMORA_CLOUD_PORT);
const databaseURI = process.env.ZELMORA_CLOUD_DATABASE;
const stateDir = process.env.ZELMORA_CLOUD_STATE;
if (!port || !databaseURI || !stateDir) {
  console.error('server.js: ZELMORA_CLOUD_PORT, ZELMORA_CLOUD_DATABASE and ZELMORA_CLOUD_STATE must be set');
  process.exit(2);
}

const serverURL = `http://127.0.0.1:${port}/parse`;
const mailFile = path.join(stateDir, 'mails.jsonl');

// Mails are not sent: each one is kept as a line of mails.jsonl, which the
// cloud function "testMails" reads back.
const recordingMailAdapter = {
  sendMail(mail) {
    fs.appendFileSync(mailFile, JSON.stringify({ to: mail.to, subject: mail.subject, text: mail.text }) + '\n');
    return Promise.resolve();
  },
};

// The shared guest account the program signs in with when no user is set.
async function createGuestAccount() {
  const reply = await fetch(`${serverURL}/users`, {
    method: 'POST',
    headers: {
      'X-Parse-Application-Id': keys.applicationId,
      'X-Parse-Master-Key': keys.masterKey,
      'Content-Type': 'application/json',
    },
    body: JSON.stringify({ username: 'guestauth', password: keys.guestPassword }),
  });
  if (!reply.ok) {
    throw new Error(`HTTP ${reply.status}: ${await reply.text()}`);
  }
}

async function main() {
  const server = new ParseServer({
    appId: keys.applicationId,
    masterKey: keys.masterKey,
    restAPIKey: keys.restKey,
    databaseURI,
    serverURL,
    publicServerURL: serverURL,
    appName: 'Zelmora test cloud',
    host: '127.0.0.1',
    port,
    cloud: path.join(__dirname, 'cloud', 'main.js'),
    logsFolder: path.join(stateDir, 'logs'),
    logLevel: 'warn',
    allowClientClassCreation: true,
    verifyUserEmails: true,
    emailAdapter: recordingMailAdapter,
    masterKeyIps: ['127.0.0.1', '::1', '::ffff:127.0.0.1'],
    mountPlayground: false,
    mountGraphQL: false,
  });
  await server.start();

  const app = express();
  app.use('/parse', server.app);
  const http = app.listen(port, '127.0.0.1', () => {
    createGuestAccount()
      .then(() => {
        fs.writeFileSync(path.join(stateDir, 'server.ready'), serverURL + '/\n');
        console.log(`test cloud listening at ${serverURL}/`);
      })
      .catch((error) => {
        console.error('server.js: the guest account could not be made:', error);
        process.exit(1);
      });
  });
  // The database is thrown away after the run: nothing to flush.
  const stop = () => process.exit(0);
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main().catch((error) => {
  console.error('server.js: the server did not start:', error);
  process.exit(1);
});
