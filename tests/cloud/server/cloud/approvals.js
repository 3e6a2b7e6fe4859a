// Accountability partners and approval requests of the test backend.
//
// Partners are rows of "AccountabilityPartner" owned by their user; a new
// one is "pending" until the helper testConfirmPartner confirms it (with an
// optional activation delay). Every call of these functions is kept in
// "ApprovalCall" under the caller's user name ("" without a session), which
// the helper testApprovalCalls reads back.
//
// Approval requests are rows of "ApprovalRequest" with a fixed code: the
// first codeLength characters of FIXED_CODE (support requests: all of it).
// Their polls answer from a script that the helper testScriptApproval sets
// ({requestId, script: [state, ...]}, the last state repeated; a state may
// carry "delayMs" to answer late); unscripted, a request stays "pending".
'use strict';

const crypto = require('crypto');

const FIXED_CODE = 'K7M2Q9X4T8W3';
const CONFIRMED_AT = '2026-01-05T09:30:00.000Z';

function requireMaster(request) {
  if (!request.master) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'master key required');
  }
}

function requireUser(request) {
  if (!request.user) {
    throw new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'You must be logged in.');
  }
  return request.user;
}

async function recordCall(request, name) {
  const call = new Parse.Object('ApprovalCall');
  call.set('username', request.user ? request.user.get('username') : '');
  call.set('function', name);
  call.set('params', request.params);
  call.set('session', Boolean(request.user));
  await call.save(null, { useMasterKey: true });
}

async function partnersOf(user) {
  const query = new Parse.Query('AccountabilityPartner');
  query.equalTo('owner', user);
  query.ascending('createdAt');
  return query.find({ useMasterKey: true });
}

async function userNamed(username) {
  const query = new Parse.Query(Parse.User);
  query.equalTo('username', username);
  const user = await query.first({ useMasterKey: true });
  if (!user) {
    throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, `no user ${username}`);
  }
  return user;
}

async function freshUser(user) {
  return new Parse.Query(Parse.User).get(user.id, { useMasterKey: true });
}

Parse.Cloud.define('getAccountabilityPartners', async (request) => {
  const user = requireUser(request);
  await recordCall(request, 'getAccountabilityPartners');
  const owner = await freshUser(user);
  const rows = await partnersOf(user);
  return {
    lockPartners: owner.get('lockPartners') === true,
    partners: rows.map((row) => ({
      id: row.id,
      email: row.get('email'),
      name: row.get('name') || '',
      status: row.get('status'),
      confirmedAt: row.get('confirmedAt') || '',
      activatesAt: row.get('activatesAt') || '',
    })),
  };
});

Parse.Cloud.define('addAccountabilityPartner', async (request) => {
  const user = requireUser(request);
  await recordCall(request, 'addAccountabilityPartner');
  const email = request.params.email;
  if (typeof email !== 'string' || !/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) {
    throw new Parse.Error(Parse.Error.INVALID_EMAIL_ADDRESS, 'A valid e-mail address is required.');
  }
  const owner = await freshUser(user);
  if (owner.get('lockPartners') === true) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Partner management is locked for this account.');
  }
  const rows = await partnersOf(user);
  if (rows.some((row) => row.get('email') === email)) {
    throw new Parse.Error(Parse.Error.DUPLICATE_VALUE, 'This partner is already added.');
  }
  const row = new Parse.Object('AccountabilityPartner');
  row.set('owner', user);
  row.set('email', email);
  row.set('name', typeof request.params.name === 'string' ? request.params.name : '');
  row.set('status', 'pending');
  await row.save(null, { useMasterKey: true });
  return {};
});

Parse.Cloud.define('removeAccountabilityPartner', async (request) => {
  const user = requireUser(request);
  await recordCall(request, 'removeAccountabilityPartner');
  const rows = await partnersOf(user);
  const row = rows.find((candidate) => candidate.id === request.params.partnerId);
  if (!row) {
    throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'No such partner.');
  }
  await row.destroy({ useMasterKey: true });
  return {};
});

Parse.Cloud.define('activateDelayedPartners', async (request) => {
  const user = requireUser(request);
  await recordCall(request, 'activateDelayedPartners');
  const rows = (await partnersOf(user)).filter((row) => row.get('activatesAt'));
  for (const row of rows) {
    row.set('activatesAt', '');
    await row.save(null, { useMasterKey: true });
  }
  return { activated: rows.length };
});

// {username, email, activatesAt?}: the partner accepts the invitation.
Parse.Cloud.define('testConfirmPartner', async (request) => {
  requireMaster(request);
  const user = await userNamed(request.params.username);
  const row = (await partnersOf(user)).find((candidate) => candidate.get('email') === request.params.email);
  if (!row) {
    throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'No such partner.');
  }
  row.set('status', 'confirmed');
  row.set('confirmedAt', CONFIRMED_AT);
  row.set('activatesAt', request.params.activatesAt || '');
  await row.save(null, { useMasterKey: true });
  return { id: row.id };
});

// {username}: that user's calls of these functions, oldest first.
Parse.Cloud.define('testApprovalCalls', async (request) => {
  requireMaster(request);
  const query = new Parse.Query('ApprovalCall');
  query.equalTo('username', request.params.username || '');
  query.ascending('createdAt');
  query.limit(1000);
  const calls = await query.find({ useMasterKey: true });
  return calls.map((call) => ({ function: call.get('function'), params: call.get('params'), session: call.get('session') }));
});

async function newRequest(request, kind, code) {
  const row = new Parse.Object('ApprovalRequest');
  row.set('kind', kind);
  row.set('owner', request.user ? request.user.get('username') : '');
  row.set('hardwareId', request.params.hardwareId || '');
  row.set('planNames', request.params.planNames || []);
  row.set('action', request.params.action || '');
  row.set('params', request.params);
  row.set('pollToken', crypto.randomBytes(12).toString('hex'));
  row.set('code', code);
  row.set('open', true);
  row.set('script', [{ status: 'pending' }]);
  row.set('polls', 0);
  await row.save(null, { useMasterKey: true });
  return row;
}

async function requestRow(requestId) {
  const query = new Parse.Query('ApprovalRequest');
  const row = await query.get(String(requestId), { useMasterKey: true }).catch(() => null);
  if (!row) {
    throw new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'No such approval request.');
  }
  return row;
}

function checkToken(row, pollToken) {
  if (row.get('pollToken') !== pollToken) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Invalid poll token.');
  }
}

Parse.Cloud.define('requestPartnerCode', async (request) => {
  const user = requireUser(request);
  await recordCall(request, 'requestPartnerCode');
  const rows = (await partnersOf(user)).filter((row) => row.get('status') === 'confirmed');
  if (rows.length === 0) {
    throw new Parse.Error(Parse.Error.SCRIPT_FAILED, 'You have no confirmed accountability partner.');
  }
  const length = Math.max(4, Math.min(FIXED_CODE.length, Number(request.params.codeLength) || 8));
  const row = await newRequest(request, 'partner', FIXED_CODE.slice(0, length));
  const delayed = rows.filter((partner) => partner.get('activatesAt')).length;
  return {
    requestId: row.id,
    pollToken: row.get('pollToken'),
    password: row.get('code'),
    partnerCount: rows.length - delayed,
    delayedPartnerCount: delayed,
  };
});

Parse.Cloud.define('requestSupportCode', async (request) => {
  await recordCall(request, 'requestSupportCode');
  const owner = request.user ? request.user.get('username') : '';
  const query = new Parse.Query('ApprovalRequest');
  query.equalTo('kind', 'support');
  query.equalTo('open', true);
  query.equalTo('owner', owner);
  query.equalTo('hardwareId', request.params.hardwareId || '');
  const existing = await query.first({ useMasterKey: true });
  const row = existing || (await newRequest(request, 'support', FIXED_CODE));
  return { existingRequest: Boolean(existing), requestId: row.id, pollToken: row.get('pollToken'), password: row.get('code') };
});

Parse.Cloud.define('validatePartnerCode', async (request) => {
  await recordCall(request, 'validatePartnerCode');
  const row = await requestRow(request.params.requestId);
  checkToken(row, request.params.pollToken);
  if (!row.get('open') || request.params.code !== row.get('code')) {
    return { valid: false };
  }
  row.set('open', false);
  await row.save(null, { useMasterKey: true });
  return { valid: true, planNames: row.get('planNames') };
});

Parse.Cloud.define('checkSupportRequest', async (request) => {
  await recordCall(request, 'checkSupportRequest');
  const row = await requestRow(request.params.requestId);
  checkToken(row, request.params.pollToken);
  const script = row.get('script');
  const polls = row.get('polls');
  const state = Object.assign({}, script[Math.min(polls, script.length - 1)]);
  row.set('polls', polls + 1);
  if (['approved', 'fulfilled', 'denied'].includes(state.status)) {
    row.set('open', false);
  }
  await row.save(null, { useMasterKey: true });
  if (state.delayMs) {
    await new Promise((resolve) => setTimeout(resolve, Math.min(Number(state.delayMs), 30000)));
  }
  delete state.delayMs;
  if (state.status === 'approved' || state.status === 'fulfilled') {
    state.planNames = state.planNames || row.get('planNames');
  }
  return state;
});

// {requestId, script: [state, ...]}: the answers of the request's next polls.
Parse.Cloud.define('testScriptApproval', async (request) => {
  requireMaster(request);
  const row = await requestRow(request.params.requestId);
  const script = Array.isArray(request.params.script) && request.params.script.length > 0 ? request.params.script : [{ status: 'pending' }];
  row.set('script', script);
  row.set('polls', 0);
  await row.save(null, { useMasterKey: true });
  return { requestId: row.id };
});

// {requestId}: what the request holds (its parameters, polls, whether it is open).
Parse.Cloud.define('testApprovalRequest', async (request) => {
  requireMaster(request);
  const row = await requestRow(request.params.requestId);
  return { kind: row.get('kind'), owner: row.get('owner'), params: row.get('params'), polls: row.get('polls'), open: row.get('open'), pollToken: row.get('pollToken') };
});
