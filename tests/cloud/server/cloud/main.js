// Cloud code of the test backend: the cloud functions the program calls, and
// helpers that only the tests call (with the master key).
'use strict';

const fs = require('fs');
const path = require('path');

function requireMaster(request) {
  if (!request.master) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'master key required');
  }
}

// The mails the server would have sent to one address, oldest first.
Parse.Cloud.define('testMails', (request) => {
  requireMaster(request);
  const file = path.join(process.env.ZELMORA_CLOUD_STATE, 'mails.jsonl');
  if (!fs.existsSync(file)) {
    return [];
  }
  const to = request.params.to;
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line.length > 0)
    .map((line) => JSON.parse(line))
    .filter((mail) => !to || mail.to === to);
});

// Single sign-on: the account whose "ssoIdentifier" is the given identifier.
Parse.Cloud.define('resolveSSOUser', async (request) => {
  const identifier = request.params.identifier;
  if (typeof identifier !== 'string' || identifier.length === 0) {
    return { found: false };
  }
  const query = new Parse.Query(Parse.User);
  query.equalTo('ssoIdentifier', identifier);
  const user = await query.first({ useMasterKey: true });
  return user ? { found: true, username: user.get('username') } : { found: false };
});

// The coach's functions.
require('./coach.js');

// Accountability partners and approval requests.
require('./approvals.js');
